#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace httplib {
class Server;
}

namespace Tools::Standin {

class RequestJournal;

// One stored object.
struct StoredObject {
    std::string Body;
    std::string ContentType;
};

// Object storage with path-style addresses "/s3/<bucket>/<key>": GET answers an object,
// PUT stores one (in memory, for the life of the process), both as the storage service
// answers them, errors as its XML error documents. The buckets are the folders under
// <fixtures>/storage, and every file below one is an object from the start (its key the
// file's path under the bucket's folder).
class StorageService {
public:
    static constexpr const char* PathPrefix = "/s3/";
    // An upload above this answers 413 EntityTooLarge: no fixture or profile picture comes
    // near it, and the stand-in keeps everything in memory.
    static constexpr std::size_t MaxObjectBytes = 16 * 1024 * 1024;

    StorageService(const std::filesystem::path& fixturesDir, RequestJournal& journal);

    void Register(httplib::Server& server);

    // For tests: what a bucket holds under a key, and objects put without a request.
    std::optional<StoredObject> Find(const std::string& bucket, const std::string& key) const;
    void Put(const std::string& bucket, const std::string& key, StoredObject object);

private:
    RequestJournal& _journal;
    mutable std::mutex _mutex;
    std::set<std::string> _buckets;
    std::map<std::string, StoredObject> _objects;  // "<bucket>/<key>"
};

}  // namespace Tools::Standin
