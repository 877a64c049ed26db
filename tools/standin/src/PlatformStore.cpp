/*
 * Keeps the platform's records in one SQLite database, in memory or in a file, and answers them as
 * JSON in the shapes the resolvers hand on. The constructor either reopens kept data or creates
 * the tables and seeds them from the fixture; after that the methods read and write through
 * prepared statements on the one connection. A missing record comes back as JSON null, an empty
 * optional or a zero rather than an exception, with PatchStack as the exception to that. Only the
 * seeding opens a transaction here, so a caller whose steps must hold together has to wrap them
 * itself.
 */
#include "tools/standin/src/PlatformStore.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "Platform/Ids/Guid.h"

namespace Tools::Standin {

using nlohmann::json;
using Platform::Sqlite::SqliteStatement;

namespace {

// In memory nothing is worth waiting on a disk for. Over a file the data is read again by
// the next start over the same fixtures: a rollback journal on disk, so a stop mid-write
// is undone at the next open.
Platform::Sqlite::SqliteConnectionOptions DataOptions(const std::filesystem::path& file) {
    Platform::Sqlite::SqliteConnectionOptions options;
    // SQLite ignores REFERENCES clauses unless a connection turns them on. With them on, a friend,
    // stack, attribute or balance of an unknown student is refused, which is why seeding inserts
    // the students first.
    options.ForeignKeys = true;
    options.Synchronous =
        file.empty() ? Platform::Sqlite::SqliteSynchronous::Off : Platform::Sqlite::SqliteSynchronous::Normal;
    options.JournalMode =
        file.empty() ? Platform::Sqlite::SqliteJournalMode::Memory : Platform::Sqlite::SqliteJournalMode::Delete;
    return options;
}

// Plain CREATE TABLE statements, so they run only on a database without these tables. Where a
// table has a position column, lists are ordered by it; AUTOINCREMENT never hands out a used
// number again, so there the order is that of insertion. Transactions, messages and question
// records hold a student id without a REFERENCES clause, so SQLite does not check it. Balances are
// REAL while transaction amounts are INTEGER.
constexpr const char* Schema = R"(
CREATE TABLE students (
  student_id TEXT PRIMARY KEY, user_id TEXT UNIQUE, first_name TEXT, last_name TEXT, preferred_name TEXT,
  email TEXT, school_id TEXT, school_name TEXT, campus_id TEXT, profile_image TEXT, grade TEXT, subject TEXT,
  referred_by TEXT, profile_complete INTEGER NOT NULL DEFAULT 1, deleted INTEGER NOT NULL DEFAULT 0);
CREATE TABLE student_attributes (
  student_id TEXT NOT NULL REFERENCES students(student_id), position INTEGER NOT NULL,
  attribute_key TEXT NOT NULL, attribute_value TEXT, PRIMARY KEY (student_id, attribute_key));
CREATE TABLE friends (
  student_id TEXT NOT NULL REFERENCES students(student_id), friend_id TEXT NOT NULL REFERENCES students(student_id),
  position INTEGER NOT NULL, PRIMARY KEY (student_id, friend_id));
CREATE TABLE enrollments (user_id TEXT NOT NULL, position INTEGER NOT NULL, school TEXT, username TEXT);
CREATE TABLE stacks (
  student_id TEXT NOT NULL REFERENCES students(student_id), subject TEXT NOT NULL, document TEXT NOT NULL,
  checksum TEXT NOT NULL, PRIMARY KEY (student_id, subject));
CREATE TABLE balances (
  student_id TEXT NOT NULL REFERENCES students(student_id), currency TEXT NOT NULL, amount REAL NOT NULL,
  PRIMARY KEY (student_id, currency));
CREATE TABLE store_items (
  position INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, name TEXT, category TEXT, price INTEGER, min_grade TEXT,
  max_grade TEXT, image_url TEXT, bundle_size INTEGER, learning_app_name TEXT, currency TEXT);
CREATE TABLE currency_transactions (
  position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, student_id TEXT NOT NULL, amount INTEGER NOT NULL,
  currency TEXT NOT NULL, learning_app_name TEXT, external_key TEXT, details TEXT, created_on TEXT NOT NULL);
CREATE TABLE asset_transactions (
  position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, student_id TEXT NOT NULL, asset_id TEXT NOT NULL,
  amount INTEGER NOT NULL, details TEXT, created_on TEXT NOT NULL);
CREATE TABLE messages (
  position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, student_id TEXT NOT NULL,
  learning_app_name TEXT, message_type TEXT NOT NULL, payload TEXT, created_on TEXT NOT NULL,
  viewed INTEGER NOT NULL DEFAULT 0);
CREATE TABLE generated_contents (
  position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, student_id TEXT NOT NULL,
  platform_standard_id TEXT NOT NULL, document TEXT NOT NULL, created_on TEXT NOT NULL);
CREATE TABLE content_views (
  position INTEGER PRIMARY KEY AUTOINCREMENT, student_id TEXT NOT NULL, content_id TEXT NOT NULL,
  viewed_on TEXT NOT NULL);
CREATE TABLE learning_activities (
  position INTEGER PRIMARY KEY AUTOINCREMENT, student_id TEXT NOT NULL, content_id TEXT NOT NULL,
  level_id TEXT NOT NULL, correct INTEGER NOT NULL, attempts INTEGER NOT NULL, answered_at TEXT NOT NULL,
  mastery REAL NOT NULL);
CREATE TABLE mastery_test_results (
  position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, student_id TEXT NOT NULL,
  platform_standard_id TEXT NOT NULL, question_id TEXT NOT NULL, result TEXT NOT NULL, answered_at TEXT NOT NULL);
CREATE TABLE content_feedback (
  position INTEGER PRIMARY KEY AUTOINCREMENT, student_id TEXT, content_id TEXT NOT NULL, notes TEXT,
  feedback_type TEXT NOT NULL, created_on TEXT NOT NULL);
)";

// Student reads these by column number, so a change of order here must be repeated there.
// FriendList spells out the same columns in the same order, with a table prefix because it joins.
constexpr const char* StudentColumns =
    "user_id, first_name, last_name, student_id, profile_image, preferred_name, email, school_id, school_name, "
    "campus_id";

// Keeps SQL NULL apart from an empty text: the first becomes JSON null, the second stays "".
json OptionalText(const SqliteStatement& row, int column) {
    const auto text = row.OptionalText(column);
    return text ? json(*text) : json(nullptr);
}

// An absent member and an explicit null are the same to callers: both give no value, and end up as
// NULL when bound. A number or an object stops the seeding with an error instead of being turned
// into text.
std::optional<std::string> TextMember(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_string()) throw std::runtime_error(std::string("The fixture's \"") + name + "\" must be a text");
    return found->get<std::string>();
}

// Fails on an absent or null member and quotes the whole object, so the faulty fixture entry can
// be found. An empty text passes.
std::string RequiredText(const json& object, const char* name) {
    const auto text = TextMember(object, name);
    if (!text) throw std::runtime_error(std::string("The fixture misses \"") + name + "\" in " + object.dump());
    return *text;
}

// The content checksum the next download sends back: FNV-1a over the stored document.
std::string Checksum(const std::string& document) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : document) {
        // The cast matters for bytes above 0x7F: where char is signed, 0xC3 is -61 and would widen
        // to 0xFFFFFFFFFFFFFFC3, flipping the upper 56 bits as well and making the result depend
        // on the platform.
        hash ^= static_cast<unsigned char>(c);
        // Unsigned arithmetic wraps at 64 bits, which this hash counts on; a signed type would
        // make the overflow undefined.
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the closing zero. The padding in the format keeps the width fixed, so
    // a small hash such as 0xab still gives sixteen characters.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Reads by column number, so each query passed here must select exactly the columns below in that
// order, and the row must already be stepped onto. The creation time serves as the modification
// time too, since no method here updates a transaction.
json Transaction(const SqliteStatement& row) {
    // id, student_id, amount, external_key, details, created_on
    return {{"id", row.Text(0)},
            {"studentId", row.Text(1)},
            {"amount", row.Int64(2)},
            {"externalKey", OptionalText(row, 3)},
            {"transactionDetails", OptionalText(row, 4)},
            {"createdOn", row.Text(5)},
            {"lastModifiedOn", row.Text(5)}};
}

}  // namespace

// With `keep`, a file that already has the tables is taken as it stands and the fixture's records
// are not applied again, so edits to the fixture show only after a start without `keep`. A kept
// file without the tables, a fresh file and an in-memory database are all created and seeded.
PlatformStore::PlatformStore(const std::filesystem::path& file, const json& fixture, bool keep)
    : _database(
          [&file, keep] {
              // This runs inside the initializer of _database because the old file has to be gone
              // before the connection opens it. A file that is not there is no error, hence the
              // ignored code.
              if (!file.empty() && !keep) {
                  std::error_code ignored;
                  std::filesystem::remove(file, ignored);
                  // SQLite finds a rollback journal by the database's name, so one left from the
                  // old data must not stay beside the new file.
                  std::filesystem::remove(file.string() + "-journal", ignored);
              }
              return file;
          }(),
          DataOptions(file)) {
    if (!file.empty() && keep && HoldsData()) {
        if (!fixture.is_object()) throw std::runtime_error("The platform fixture must be a JSON object");
        // The starting stack lives only in this member and in no table, so it is read from the
        // fixture even when the rest comes from the file. Without it, students created after a
        // restart would get no stack.
        _newStudentStack = fixture.value("NewStudentStack", json(nullptr));
        return;
    }
    CreateSchema();
    // One transaction for the whole fixture, so the inserts are committed together rather than one
    // by one.
    InTransaction([&] { Seed(fixture); });
}

// Takes the presence of the students table as the sign of an earlier run. It looks at the table
// and not at its rows, so a fixture without students still counts as data.
bool PlatformStore::HoldsData() {
    auto query = _database.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'students'");
    return query.Step();
}

void PlatformStore::CreateSchema() { _database.Execute(Schema); }

// UTC time as fixed-width text with milliseconds, so comparing two such texts as strings also
// compares the times. It is the form stored in the created_on columns.
std::string PlatformStore::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same reading of the clock as the seconds; a second reading could fall into
    // the next second and pair its milliseconds with the earlier one.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // Fills the caller's structure, unlike gmtime, whose shared buffer another thread could
    // overwrite.
    gmtime_r(&seconds, &utc);
    char text[96];
    // The structure counts years from 1900 and months from 0: a tm_year of 100 with a tm_mon of 0
    // prints as 2000-01. Seven milliseconds print as .007.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::string PlatformStore::NewId() { return Platform::Ids::Guid::NewGuid().ToString(); }

// Works in two passes over the students, then adds the store items and messages. The fixture's
// sections are optional: an absent one falls back to an empty array and adds nothing.
void PlatformStore::Seed(const json& fixture) {
    if (!fixture.is_object()) throw std::runtime_error("The platform fixture must be a JSON object");
    _newStudentStack = fixture.value("NewStudentStack", json(nullptr));
    const json students = fixture.value("Students", json::array());
    for (const json& student : students) SeedStudent(student);
    // Friends and stacks name other students: after all of them exist.
    for (const json& student : students) {
        const std::string id = RequiredText(student, "studentId");
        std::int64_t position = 0;
        // The position preserves the fixture's order, which FriendList returns. Friendship is
        // stored one way: if A lists B, B's list has A only when B's own entry says so.
        for (const json& friendId : student.value("friends", json::array())) {
            _database.Prepare("INSERT INTO friends VALUES (?1, ?2, ?3)")
                .Bind(1, id)
                .Bind(2, friendId.get<std::string>())
                .Bind(3, position++)
                .Run();
        }
        // A named value because items() merely refers to the object it is called on; called on the
        // temporary from value(), it could leave the loop reading a destroyed object.
        const json stacks = student.value("stacks", json::object());
        for (const auto& [subject, stack] : stacks.items()) StoreStack(id, subject, stack);
    }
    std::int64_t position = 0;
    for (const json& item : fixture.value("StoreItems", json::array())) {
        // An item without a price costs 0 and one without a bundle size counts as 1. Since id is
        // UNIQUE, two items with the same id cannot both be stored.
        _database.Prepare("INSERT INTO store_items VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)")
            .Bind(1, position++)
            .Bind(2, RequiredText(item, "id"))
            .Bind(3, TextMember(item, "name"))
            .Bind(4, TextMember(item, "category"))
            .Bind(5, item.value("price", std::int64_t{0}))
            .Bind(6, TextMember(item, "minGrade"))
            .Bind(7, TextMember(item, "maxGrade"))
            .Bind(8, TextMember(item, "imageUrl"))
            .Bind(9, item.value("bundleSize", std::int64_t{1}))
            .Bind(10, TextMember(item, "learningAppName"))
            .Bind(11, TextMember(item, "currency"))
            .Run();
    }
    for (const json& message : fixture.value("Messages", json::array())) {
        // The payload may be any JSON value and is stored as its serialized text: the object
        // {"a":1} becomes the text {"a":1}. An absent or null payload becomes SQL NULL, not the
        // text "null".
        const json payload = message.value("payload", json(nullptr));
        _database
            .Prepare(
                "INSERT INTO messages (id, student_id, learning_app_name, message_type, payload, created_on, viewed) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, RequiredText(message, "id"))
            .Bind(2, RequiredText(message, "studentId"))
            .Bind(3, TextMember(message, "learningAppName"))
            .Bind(4, RequiredText(message, "messageType"))
            .Bind(5, payload.is_null() ? std::optional<std::string>() : payload.dump())
            .Bind(6, TextMember(message, "createdOn").value_or(Now()))
            .Bind(7, static_cast<std::int64_t>(message.value("viewed", false)))
            .Run();
    }
}

// The student's own row goes in first because the attributes and balances below refer to it. A
// profile counts as complete unless the fixture says otherwise.
void PlatformStore::SeedStudent(const json& student) {
    const std::string id = RequiredText(student, "studentId");
    _database
        .Prepare(
            "INSERT INTO students (user_id, first_name, last_name, student_id, profile_image, preferred_name, email, "
            "school_id, school_name, campus_id, grade, subject, profile_complete) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)")
        .Bind(1, TextMember(student, "userId"))
        .Bind(2, TextMember(student, "firstName"))
        .Bind(3, TextMember(student, "lastName"))
        .Bind(4, id)
        .Bind(5, TextMember(student, "profileImage"))
        .Bind(6, TextMember(student, "preferredName"))
        .Bind(7, TextMember(student, "email"))
        .Bind(8, TextMember(student, "schoolId"))
        .Bind(9, TextMember(student, "schoolName"))
        .Bind(10, TextMember(student, "campusId"))
        .Bind(11, TextMember(student, "grade"))
        .Bind(12, TextMember(student, "subject"))
        .Bind(13, static_cast<std::int64_t>(student.value("profileComplete", true)))
        .Run();
    std::int64_t position = 0;
    // A plain insert: the same attributeKey twice for one student breaks the primary key, whereas
    // UpsertAttribute would overwrite the value.
    for (const json& attribute : student.value("attributes", json::array())) {
        _database.Prepare("INSERT INTO student_attributes VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, id)
            .Bind(2, position++)
            .Bind(3, RequiredText(attribute, "attributeKey"))
            .Bind(4, TextMember(attribute, "attributeValue"))
            .Run();
    }
    position = 0;
    // Enrollments hang on the user id, not the student id. The userId is therefore required only
    // when there is an enrollment to store; a student with none may lack it.
    for (const json& enrollment : student.value("enrollments", json::array())) {
        _database.Prepare("INSERT INTO enrollments VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, RequiredText(student, "userId"))
            .Bind(2, position++)
            .Bind(3, TextMember(enrollment, "school"))
            .Bind(4, TextMember(enrollment, "username"))
            .Run();
    }
    // Named for the same reason as the stacks in Seed: items() does not keep a temporary alive.
    const json balances = student.value("balances", json::object());
    for (const auto& [currency, amount] : balances.items()) {
        SetBalance(id, currency, amount.get<double>());
    }
}

// Replaces any earlier stack of that student and subject. Document and checksum are written in one
// statement, so they cannot drift apart. nlohmann::json keeps object keys sorted, so two documents
// differing only in key order serialize to the same text and get the same checksum.
void PlatformStore::StoreStack(const std::string& studentId, const std::string& subject, const json& stack) {
    const std::string document = stack.dump();
    _database.Prepare("INSERT OR REPLACE INTO stacks VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, studentId)
        .Bind(2, subject)
        .Bind(3, document)
        .Bind(4, Checksum(document))
        .Run();
}

// Null for an unknown student and for a deleted one; a caller cannot tell the two apart.
json PlatformStore::Student(const std::string& studentId) {
    auto row = _database.Prepare(std::string("SELECT ") + StudentColumns +
                                 " FROM students WHERE student_id = ?1 AND deleted = 0");
    row.Bind(1, studentId);
    if (!row.Step()) return nullptr;
    json student = {{"userId", OptionalText(row, 0)},       {"firstName", OptionalText(row, 1)},
                    {"lastName", OptionalText(row, 2)},     {"studentId", row.Text(3)},
                    {"profileImage", OptionalText(row, 4)}, {"preferredName", OptionalText(row, 5)},
                    {"email", OptionalText(row, 6)},        {"schoolId", OptionalText(row, 7)},
                    {"schoolName", OptionalText(row, 8)},   {"campusId", OptionalText(row, 9)}};
    student["attributes"] = Attributes(studentId);
    return student;
}

// user_id is UNIQUE, so at most one row can match. A deleted student's user is answered as if it
// had no student.
std::optional<std::string> PlatformStore::StudentOfUser(const std::string& userId) {
    auto row = _database.Prepare("SELECT student_id FROM students WHERE user_id = ?1 AND deleted = 0");
    row.Bind(1, userId);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

// Ignores case, though SQLite's built-in lower() folds ASCII letters only. E-mail is not unique in
// the table; deleted students are passed over, so their address can be used again.
std::optional<std::string> PlatformStore::StudentByEmail(const std::string& email) {
    auto row = _database.Prepare("SELECT student_id FROM students WHERE lower(email) = lower(?1) AND deleted = 0");
    row.Bind(1, email);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

// Answers with snake_case keys, unlike the camelCase of Student, and without attributes. Deleted
// friends are dropped before the limit applies: with a limit of 2 and the first of three friends
// deleted, the second and third are returned.
json PlatformStore::FriendList(const std::string& studentId, std::optional<std::int64_t> limit) {
    auto row =
        _database.Prepare(std::string("SELECT s.user_id, s.first_name, s.last_name, s.student_id, s.profile_image, "
                                      "s.preferred_name, s.email, s.school_id, s.school_name, s.campus_id "
                                      "FROM friends f JOIN students s ON s.student_id = f.friend_id "
                                      "WHERE f.student_id = ?1 AND s.deleted = 0 ORDER BY f.position LIMIT ?2"));
    // SQLite takes a negative LIMIT as no limit, so one query serves both cases. A limit of 0
    // gives an empty list.
    row.Bind(1, studentId).Bind(2, limit.value_or(-1));
    json friends = json::array();
    while (row.Step()) {
        friends.push_back({{"user_id", OptionalText(row, 0)},
                           {"first_name", OptionalText(row, 1)},
                           {"last_name", OptionalText(row, 2)},
                           {"student_id", row.Text(3)},
                           {"profile_image", OptionalText(row, 4)},
                           {"preferred_name", OptionalText(row, 5)},
                           {"email", OptionalText(row, 6)},
                           {"school_id", OptionalText(row, 7)},
                           {"school_name", OptionalText(row, 8)},
                           {"campus_id", OptionalText(row, 9)}});
    }
    return friends;
}

// The enrollments table knows nothing of deletion, so the student is checked first: null means no
// live student, while a live one without enrollments gets an empty array. A student made by
// CreateStudent is in the latter state.
json PlatformStore::User(const std::string& userId) {
    if (!StudentOfUser(userId)) return nullptr;
    auto row = _database.Prepare("SELECT school, username FROM enrollments WHERE user_id = ?1 ORDER BY position");
    row.Bind(1, userId);
    json enrollments = json::array();
    while (row.Step()) enrollments.push_back({{"school", OptionalText(row, 0)}, {"username", OptionalText(row, 1)}});
    return {{"userEnrollments", enrollments}};
}

// The school must match exactly, the username in any ASCII case, so "Ann" is taken once "ann" is
// there. Deleted students' names still count, as does the name the asking user already has.
bool PlatformStore::UsernameTaken(const std::string& school, const std::string& username) {
    auto row = _database.Prepare("SELECT 1 FROM enrollments WHERE school = ?1 AND lower(username) = lower(?2)");
    row.Bind(1, school).Bind(2, username);
    return row.Step();
}

// An unknown user id changes no row and raises no error; the same goes for the two setters below.
void PlatformStore::SetPreferredName(const std::string& userId, const std::string& preferredName) {
    _database.Prepare("UPDATE students SET preferred_name = ?2 WHERE user_id = ?1")
        .Bind(1, userId)
        .Bind(2, preferredName)
        .Run();
}

// Writes the name to all of the user's enrollments, whatever the school. It does not ask
// UsernameTaken; that check is the caller's.
void PlatformStore::SetUsername(const std::string& userId, const std::string& username) {
    _database.Prepare("UPDATE enrollments SET username = ?2 WHERE user_id = ?1")
        .Bind(1, userId)
        .Bind(2, username)
        .Run();
}

void PlatformStore::SetProfileImage(const std::string& userId, const std::string& url) {
    _database.Prepare("UPDATE students SET profile_image = ?2 WHERE user_id = ?1").Bind(1, userId).Bind(2, url).Run();
}

// Only marks the row. Stacks, balances, attributes and friends refer to it, and its user id stays
// reserved by the UNIQUE column. Reads must filter on the mark themselves: Student, Stack and
// FriendList do, while Balance, Attributes and SubjectsOf do not.
void PlatformStore::DeleteStudent(const std::string& studentId) {
    _database.Prepare("UPDATE students SET deleted = 1 WHERE student_id = ?1").Bind(1, studentId).Run();
}

// False for an unknown student as well as for an unfinished profile.
bool PlatformStore::ProfileComplete(const std::string& studentId) {
    auto row = _database.Prepare("SELECT profile_complete FROM students WHERE student_id = ?1");
    row.Bind(1, studentId);
    return row.Step() && row.Int64(0) != 0;
}

// The student must exist: the update alone would pass over an unknown id, but the stack added
// after it refers to the student's row.
void PlatformStore::CompleteProfile(const std::string& studentId, const std::string& grade,
                                    const std::string& preferredName, const std::string& subject,
                                    const std::optional<std::string>& referredBy) {
    _database
        .Prepare(
            "UPDATE students SET grade = ?2, preferred_name = ?3, subject = ?4, referred_by = ?5, "
            "profile_complete = 1 WHERE student_id = ?1")
        .Bind(1, studentId)
        .Bind(2, grade)
        .Bind(3, preferredName)
        .Bind(4, subject)
        .Bind(5, referredBy)
        .Run();
    // The completed profile enrols the student in the subject: a student with no stack of
    // it starts where a new one does.
    auto existing = _database.Prepare("SELECT 1 FROM stacks WHERE student_id = ?1 AND subject = ?2");
    existing.Bind(1, studentId).Bind(2, subject);
    // An existing stack is left alone, since replacing it would throw away the student's progress.
    // A fixture without a starting stack leaves the student without one.
    if (!existing.Step() && !_newStudentStack.is_null()) StoreStack(studentId, subject, _newStudentStack);
}

// Makes both ids itself and does not look for another student of that e-mail, which the table
// would allow; StudentByEmail answers that beforehand. No balance rows are made, as Balance reads
// a missing one as 0.
json PlatformStore::CreateStudent(const std::string& email, const std::string& grade, const std::string& preferredName,
                                  const std::string& subject, const std::optional<std::string>& referredBy) {
    const std::string studentId = "student-" + NewId();
    const std::string userId = "user-" + NewId();
    _database
        .Prepare(
            "INSERT INTO students (user_id, student_id, preferred_name, email, grade, subject, referred_by, "
            "profile_complete) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1)")
        .Bind(1, userId)
        .Bind(2, studentId)
        .Bind(3, preferredName)
        .Bind(4, email)
        .Bind(5, grade)
        .Bind(6, subject)
        .Bind(7, referredBy)
        .Run();
    if (!_newStudentStack.is_null()) StoreStack(studentId, subject, _newStudentStack);
    // Read back rather than built from the arguments, so a new student has the same shape as a
    // stored one: names and school are null and the attributes an empty array.
    return Student(studentId);
}

json PlatformStore::Attributes(const std::string& studentId) {
    auto row = _database.Prepare(
        "SELECT attribute_key, attribute_value FROM student_attributes WHERE student_id = ?1 ORDER BY position");
    row.Bind(1, studentId);
    json attributes = json::array();
    while (row.Step()) attributes.push_back({{"attributeKey", row.Text(0)}, {"attributeValue", OptionalText(row, 1)}});
    return attributes;
}

// A new key takes the current count as its position: with attributes at 0 and 1 it gets 2. That
// stays free because no method here removes attributes. A known key keeps its position, as only
// its value is updated. No value stores NULL and keeps the key.
void PlatformStore::UpsertAttribute(const std::string& studentId, const std::string& key,
                                    const std::optional<std::string>& value) {
    _database
        .Prepare(
            "INSERT INTO student_attributes VALUES (?1, (SELECT COUNT(*) FROM student_attributes WHERE student_id = "
            "?1), "
            "?2, ?3) ON CONFLICT (student_id, attribute_key) DO UPDATE SET attribute_value = excluded.attribute_value")
        .Bind(1, studentId)
        .Bind(2, key)
        .Bind(3, value)
        .Run();
}

// Joined with students so that a deleted student's stack reads as null.
json PlatformStore::Stack(const std::string& studentId, const std::string& subject) {
    auto row = _database.Prepare(
        "SELECT k.document, k.checksum FROM stacks k JOIN students s ON s.student_id = k.student_id "
        "WHERE k.student_id = ?1 AND k.subject = ?2 AND s.deleted = 0");
    row.Bind(1, studentId).Bind(2, subject);
    if (!row.Step()) return nullptr;
    json stack = json::parse(row.Text(0));
    // Added to the answer after parsing and not part of the stored document, so the checksum
    // covers the text without itself.
    stack["checksum"] = row.Text(1);
    return stack;
}

// Changes one part of a stored stack and returns the checksum of the result. Without a standard id
// the patch applies to the whole document, otherwise to the first standard with that id. Both
// errors are thrown before anything is written, so a failed patch leaves the stack as it was.
std::string PlatformStore::PatchStack(const std::string& studentId, const std::string& subject,
                                      const std::optional<std::string>& platformStandardId, const json& patch) {
    auto row = _database.Prepare("SELECT document FROM stacks WHERE student_id = ?1 AND subject = ?2");
    row.Bind(1, studentId).Bind(2, subject);
    if (!row.Step()) throw std::runtime_error("no stack of " + studentId + " in " + subject);
    // Parsed from the column instead of taken from Stack, whose answer carries the added checksum
    // member and would store it with the document.
    json stack = json::parse(row.Text(0));
    json* target = platformStandardId ? nullptr : &stack;
    // The list under `key`, or none; a missing member is never added.
    const auto children = [](json& parent, const char* key) -> json* {
        const auto found = parent.find(key);
        // The pointer leads into `stack` itself, so the later patch changes the document and not a
        // copy. A member that is missing or not an array just ends that branch of the search.
        return found != parent.end() && found->is_array() ? &*found : nullptr;
    };
    const auto find = [&](json& parent, const char* key, const auto& visit) {
        if (json* list = children(parent, key)) {
            for (json& child : *list) visit(child);
        }
    };
    if (platformStandardId) {
        find(stack, "grades", [&](json& grade) {
            find(grade, "courses", [&](json& course) {
                find(course, "domains", [&](json& domain) {
                    find(domain, "clusters", [&](json& cluster) {
                        find(cluster, "standards", [&](json& standard) {
                            const auto id = standard.find("platformStandardId");
                            // Once a target is set the remaining visits do nothing, so the first
                            // match in document order wins. The pointer stays valid because
                            // nothing is added to or removed from the stack before the patch.
                            if (!target && id != standard.end() && *id == *platformStandardId) target = &standard;
                        });
                    });
                });
            });
        });
    }
    if (!target) throw std::runtime_error("no standard " + platformStandardId.value_or("") + " in the stack");
    // Merge patch rules: a null removes the member, objects merge member by member, and arrays are
    // replaced whole. {"a":1,"b":2} patched with {"b":null,"c":3} becomes {"a":1,"c":3}.
    target->merge_patch(patch);
    StoreStack(studentId, subject, stack);
    // StoreStack hashed the same serialization, so this equals the stored checksum and what the
    // next call of Stack reports.
    return Checksum(stack.dump());
}

// A missing row reads as 0, so an unknown student or currency looks the same as an empty balance.
double PlatformStore::Balance(const std::string& studentId, const std::string& currency) {
    auto row = _database.Prepare("SELECT amount FROM balances WHERE student_id = ?1 AND currency = ?2");
    row.Bind(1, studentId).Bind(2, currency);
    return row.Step() ? row.Double(0) : 0.0;
}

// Sets the amount, it does not add to it, and accepts a negative one. A change is therefore
// Balance, arithmetic, then SetBalance, and these belong in one transaction. No currency
// transaction is recorded here.
void PlatformStore::SetBalance(const std::string& studentId, const std::string& currency, double amount) {
    _database.Prepare("INSERT OR REPLACE INTO balances VALUES (?1, ?2, ?3)")
        .Bind(1, studentId)
        .Bind(2, currency)
        .Bind(3, amount)
        .Run();
}

json PlatformStore::StoreItems() {
    auto row = _database.Prepare(
        "SELECT id, name, category, price, min_grade, max_grade, image_url, bundle_size, "
        "learning_app_name, currency FROM store_items ORDER BY position");
    json items = json::array();
    while (row.Step()) {
        items.push_back({{"id", row.Text(0)},
                         {"name", OptionalText(row, 1)},
                         {"category", OptionalText(row, 2)},
                         {"price", row.Int64(3)},
                         {"minGrade", OptionalText(row, 4)},
                         {"maxGrade", OptionalText(row, 5)},
                         {"imageUrl", OptionalText(row, 6)},
                         {"bundleSize", row.Int64(7)},
                         {"learningAppName", OptionalText(row, 8)},
                         {"currency", OptionalText(row, 9)}});
    }
    return items;
}

// Searches the full list so that a single item has exactly the shape it has there; the cost is
// reading the whole table for each lookup.
json PlatformStore::StoreItem(const std::string& id) {
    for (const json& item : StoreItems()) {
        if (item["id"] == id) return item;
    }
    return nullptr;
}

// Records the transaction only; the balance is changed separately through SetBalance. The external
// key is not unique in the table, so a repeated one adds a second row unless the caller first asks
// CurrencyTransactionByExternalKey.
json PlatformStore::AddCurrencyTransaction(const std::string& studentId, std::int64_t amount,
                                           const std::string& currency,
                                           const std::optional<std::string>& learningAppName,
                                           const std::optional<std::string>& externalKey, const std::string& details) {
    const std::string id = NewId();
    _database
        .Prepare(
            "INSERT INTO currency_transactions (id, student_id, amount, currency, learning_app_name, external_key, "
            "details, created_on) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .Bind(1, id)
        .Bind(2, studentId)
        .Bind(3, amount)
        .Bind(4, currency)
        .Bind(5, learningAppName)
        .Bind(6, externalKey)
        .Bind(7, details)
        .Bind(8, Now())
        .Run();
    auto row = _database.Prepare(
        "SELECT id, student_id, amount, external_key, details, created_on FROM currency_transactions WHERE id = ?1");
    row.Bind(1, id);
    row.Step();
    // The insert above used this id, so the row is there. Reading it back gives the same shape as
    // the lookup by external key, which leaves out the currency and the app name.
    return Transaction(row);
}

// The key counts per student: the same key under another student is a different transaction.
// Transactions stored without a key have NULL there, which never equals a text, so they are not
// found.
json PlatformStore::CurrencyTransactionByExternalKey(const std::string& studentId, const std::string& externalKey) {
    auto row = _database.Prepare(
        "SELECT id, student_id, amount, external_key, details, created_on FROM "
        "currency_transactions WHERE student_id = ?1 AND external_key = ?2");
    row.Bind(1, studentId).Bind(2, externalKey);
    return row.Step() ? Transaction(row) : json(nullptr);
}

json PlatformStore::AddAssetTransaction(const std::string& studentId, const std::string& assetId, std::int64_t amount,
                                        const std::string& details) {
    const std::string id = NewId();
    // Read once and used for both the row and the answer; two calls of Now could differ by a
    // millisecond.
    const std::string now = Now();
    _database
        .Prepare(
            "INSERT INTO asset_transactions (id, student_id, asset_id, amount, details, created_on) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, id)
        .Bind(2, studentId)
        .Bind(3, assetId)
        .Bind(4, amount)
        .Bind(5, details)
        .Bind(6, now)
        .Run();
    // Built from the arguments instead of read back. The external key is always null because this
    // table has no column for it.
    return {{"id", id},         {"studentId", studentId}, {"assetId", assetId},
            {"amount", amount}, {"externalKey", nullptr}, {"transactionDetails", details},
            {"createdOn", now}, {"lastModifiedOn", now}};
}

// Not bound to a student, so callers that must respect ownership compare the studentId, as
// MarkViewed does. The app name and the viewed mark are not part of the answer.
json PlatformStore::Message(const std::string& id) {
    auto row =
        _database.Prepare("SELECT id, student_id, message_type, payload, created_on FROM messages WHERE id = ?1");
    row.Bind(1, id);
    if (!row.Step()) return nullptr;
    return {{"id", row.Text(0)},
            {"studentId", row.Text(1)},
            {"messageType", row.Text(2)},
            {"payload", OptionalText(row, 3)},
            {"createdOn", row.Text(4)}};
}

// A new message starts unviewed through the column's default. The payload is stored as the text
// given, with no JSON serialization of its own.
json PlatformStore::AddMessage(const std::string& studentId, const std::string& learningAppName,
                               const std::string& messageType, const std::string& payload) {
    const std::string id = NewId();
    _database
        .Prepare(
            "INSERT INTO messages (id, student_id, learning_app_name, message_type, payload, created_on) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, id)
        .Bind(2, studentId)
        .Bind(3, learningAppName)
        .Bind(4, messageType)
        .Bind(5, payload)
        .Bind(6, Now())
        .Run();
    return Message(id);
}

// `viewed` picks one of the two groups: false returns only unviewed messages, not all of them. A
// message stored without an app name has NULL there and matches no name, so it is never listed.
json PlatformStore::Messages(const std::string& studentId, const std::string& learningAppName,
                             const std::optional<std::vector<std::string>>& messageTypes, bool viewed) {
    auto row = _database.Prepare(
        "SELECT id, message_type FROM messages WHERE student_id = ?1 AND learning_app_name = ?2 "
        "AND viewed = ?3 ORDER BY position");
    row.Bind(1, studentId).Bind(2, learningAppName).Bind(3, static_cast<std::int64_t>(viewed));
    std::vector<std::string> ids;
    while (row.Step()) {
        // Without a type list everything is wanted. With one, this starts false and a matching
        // type turns it true, so an empty list returns nothing.
        bool wanted = !messageTypes;
        if (messageTypes) {
            for (const std::string& type : *messageTypes) wanted = wanted || type == row.Text(1);
        }
        if (wanted) ids.push_back(row.Text(0));
    }
    json messages = json::array();
    // The ids were collected in position order, so the messages come out oldest first, each in the
    // shape Message gives.
    for (const std::string& id : ids) messages.push_back(Message(id));
    return messages;
}

// Answers in the order of the ids given. Repeating the call is harmless: a message already viewed
// is returned again, and an id listed twice appears twice.
json PlatformStore::MarkViewed(const std::string& studentId, const std::vector<std::string>& messageIds) {
    json marked = json::array();
    for (const std::string& id : messageIds) {
        _database.Prepare("UPDATE messages SET viewed = 1 WHERE id = ?1 AND student_id = ?2")
            .Bind(1, id)
            .Bind(2, studentId)
            .Run();
        json message = Message(id);
        // The update skipped messages of other students; this check also keeps them out of the
        // answer, along with unknown ids.
        if (!message.is_null() && message["studentId"] == studentId) marked.push_back(std::move(message));
    }
    return marked;
}

std::vector<std::string> PlatformStore::SubjectsOf(const std::string& studentId) {
    auto rows = _database.Prepare("SELECT subject FROM stacks WHERE student_id = ?1 ORDER BY subject");
    rows.Bind(1, studentId);
    std::vector<std::string> subjects;
    while (rows.Step()) subjects.push_back(rows.Text(0));
    return subjects;
}

// The content must carry both members read below; at() throws when one is missing. They are copied
// into columns for the queries by id and by standard, while the document keeps the whole content.
void PlatformStore::AddGeneratedContent(const std::string& studentId, const json& content) {
    _database
        .Prepare(
            "INSERT INTO generated_contents (id, student_id, platform_standard_id, document, created_on) "
            "VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, content.at("generatedContentId").get<std::string>())
        .Bind(2, studentId)
        .Bind(3, content.at("platformStandardId").get<std::string>())
        .Bind(4, content.dump())
        .Bind(5, Now())
        .Run();
}

// Finds the content by its id alone, whichever student it was made for.
json PlatformStore::GeneratedContentById(const std::string& id) {
    auto row = _database.Prepare("SELECT document FROM generated_contents WHERE id = ?1");
    row.Bind(1, id);
    if (!row.Step()) return nullptr;
    return json::parse(row.Text(0));
}

std::int64_t PlatformStore::GeneratedContentCount(const std::string& studentId, const std::string& platformStandardId) {
    auto row = _database.Prepare(
        "SELECT COUNT(*) FROM generated_contents WHERE student_id = ?1 AND platform_standard_id = ?2");
    row.Bind(1, studentId).Bind(2, platformStandardId);
    // COUNT gives exactly one row even when nothing matches, so the result of the step needs no
    // check.
    row.Step();
    return row.Int64(0);
}

// Adds a row for each view, so viewing the same content twice counts as two.
void PlatformStore::AddContentView(const std::string& studentId, const std::string& contentId) {
    _database.Prepare("INSERT INTO content_views (student_id, content_id, viewed_on) VALUES (?1, ?2, ?3)")
        .Bind(1, studentId)
        .Bind(2, contentId)
        .Bind(3, Now())
        .Run();
}

// The answer time is the caller's text and is stored unchanged, whereas content views and feedback
// are stamped with Now. Nothing here derives the mastery; it is recorded as passed.
void PlatformStore::AddLearningActivity(const std::string& studentId, const std::string& contentId,
                                        const std::string& levelId, bool correct, std::int64_t attempts,
                                        const std::string& answeredAt, double mastery) {
    _database
        .Prepare(
            "INSERT INTO learning_activities (student_id, content_id, level_id, correct, attempts, answered_at, "
            "mastery) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, studentId)
        .Bind(2, contentId)
        .Bind(3, levelId)
        .Bind(4, std::int64_t{correct ? 1 : 0})
        .Bind(5, attempts)
        .Bind(6, answeredAt)
        .Bind(7, mastery)
        .Run();
}

// Returns the id made for this result, as the caller has no other way to name the row. Answering
// the same question again adds another row.
std::string PlatformStore::AddMasteryTestResult(const std::string& studentId, const std::string& platformStandardId,
                                                const std::string& questionId, const std::string& result,
                                                const std::string& answeredAt) {
    const std::string id = NewId();
    _database
        .Prepare(
            "INSERT INTO mastery_test_results (id, student_id, platform_standard_id, question_id, result, "
            "answered_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, id)
        .Bind(2, studentId)
        .Bind(3, platformStandardId)
        .Bind(4, questionId)
        .Bind(5, result)
        .Bind(6, answeredAt)
        .Run();
    return id;
}

// Feedback may come without a student or notes; both are then stored as NULL.
void PlatformStore::AddContentFeedback(const std::optional<std::string>& studentId, const std::string& contentId,
                                       const std::optional<std::string>& notes, const std::string& feedbackType) {
    _database
        .Prepare(
            "INSERT INTO content_feedback (student_id, content_id, notes, feedback_type, created_on) "
            "VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, studentId)
        .Bind(2, contentId)
        .Bind(3, notes)
        .Bind(4, feedbackType)
        .Bind(5, Now())
        .Run();
}

// Counts rows over all students. A table name cannot be bound as a statement parameter, so each
// kind selects a complete query.
std::int64_t PlatformStore::QuestionRecordCount(QuestionRecord kind) {
    // The table names are fixed here, never taken from a caller.
    const char* query = "SELECT COUNT(*) FROM content_views";
    // The query starts as the one for views, so that case only breaks. A new kind needs its own
    // case, or it would silently count views.
    switch (kind) {
        case QuestionRecord::View:
            break;
        case QuestionRecord::LearningActivity:
            query = "SELECT COUNT(*) FROM learning_activities";
            break;
        case QuestionRecord::MasteryTestResult:
            query = "SELECT COUNT(*) FROM mastery_test_results";
            break;
        case QuestionRecord::Feedback:
            query = "SELECT COUNT(*) FROM content_feedback";
            break;
    }
    auto row = _database.Prepare(query);
    row.Step();
    return row.Int64(0);
}

}  // namespace Tools::Standin
