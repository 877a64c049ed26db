#include "game/platformdata/api/StudentUser.h"

namespace Game::PlatformData {

LumenspireStudent StudentUser::ToLumenspireStudent() const {
    LumenspireStudent student;
    student.UserId = UserId;
    student.FirstName = FirstName;
    student.LastName = LastName;
    student.StudentId = StudentId;
    student.ProfileImage = ProfileImage;
    student.PreferredName = PreferredName;
    student.Email = Email;
    student.SchoolId = SchoolId;
    student.SchoolName = SchoolName;
    student.CampusId = CampusId;
    return student;
}

}  // namespace Game::PlatformData
