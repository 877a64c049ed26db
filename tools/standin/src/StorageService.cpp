/*
 * Serves an object store in memory over HTTP GET and PUT, answering errors as XML. The constructor
 * loads the fixture folder, and after that uploads and Put change only the map, never the files,
 * so a new instance starts from the fixtures again. Objects lie in one map under "bucket/key",
 * with the bucket names in a set of their own, and one mutex guards both. Each request is
 * journalled first, may then be failed by an injected fault, and only then touches the map.
 */
#include "tools/standin/src/StorageService.h"

#include <httplib.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tools/standin/src/RequestJournal.h"

namespace Tools::Standin {
namespace {

// The match is exact and case-sensitive, so ".PNG" falls to the general binary type.
std::string ContentTypeOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".webp") return "image/webp";
    return "application/octet-stream";
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("The stand-in cannot read its storage fixture " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keys and buckets come from the request's URL and fault texts from the control route, so they are
// escaped before they enter the XML. Each character is looked at once, so the ampersand of an
// escape just written is not escaped again.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void Fail(httplib::Response& response, int status, const std::string& code, const std::string& message,
          const std::string& resource) {
    response.status = status;
    response.set_content("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>" + Escaped(code) +
                             "</Code><Message>" + Escaped(message) + "</Message><Resource>" + Escaped(resource) +
                             "</Resource><RequestId>standin</RequestId></Error>",
                         "application/xml");
}

// The tag is a hash of the body in hex, inside the quotes that an ETag header requires. Equal
// bodies get equal tags within one run, but std::hash promises nothing across runs, so no test
// should store a tag.
std::string ETag(const std::string& body) {
    std::ostringstream tag;
    tag << '"' << std::hex << std::hash<std::string>{}(body) << '"';
    return tag.str();
}

}  // namespace

StorageService::StorageService(const std::filesystem::path& fixturesDir, RequestJournal& journal) : _journal(journal) {
    const std::filesystem::path root = fixturesDir / "storage";
    std::error_code error;
    // Without a storage folder there are no buckets, and requests get NoSuchBucket until Put adds
    // one.
    if (!std::filesystem::is_directory(root, error)) return;
    for (const auto& bucket : std::filesystem::directory_iterator(root)) {
        if (!bucket.is_directory()) continue;
        const std::string name = bucket.path().filename().string();
        // The bucket is noted before its files are read, so an empty folder still counts as a
        // bucket and a lookup in it gives NoSuchKey, not NoSuchBucket.
        _buckets.insert(name);
        for (const auto& file : std::filesystem::recursive_directory_iterator(bucket.path())) {
            if (!file.is_regular_file()) continue;
            // The key is the path below the bucket, with forward slashes on every platform so that
            // it matches the URL. For example, storage/avatars/a/b.png is kept as
            // "avatars/a/b.png": bucket "avatars", key "a/b.png".
            const std::string key = std::filesystem::relative(file.path(), bucket.path()).generic_string();
            _objects[name + "/" + key] = StoredObject{ReadFile(file.path()), ContentTypeOf(file.path())};
        }
    }
}

// Returns a copy, so the caller can use it after the lock is released while another thread
// replaces the object.
std::optional<StoredObject> StorageService::Find(const std::string& bucket, const std::string& key) const {
    std::lock_guard lock(_mutex);
    const auto found = _objects.find(bucket + "/" + key);
    if (found == _objects.end()) return std::nullopt;
    return found->second;
}

// Unlike an HTTP PUT, this creates a missing bucket and applies no size limit. An existing object
// is replaced.
void StorageService::Put(const std::string& bucket, const std::string& key, StoredObject object) {
    std::lock_guard lock(_mutex);
    _buckets.insert(bucket);
    _objects[bucket + "/" + key] = std::move(object);
}

void StorageService::Register(httplib::Server& server) {
    // "/s3/<bucket>/<key>": the key may hold further slashes.
    const std::string pattern = std::string(PathPrefix) + "([^/]+)/(.+)";

    server.Get(pattern, [this](const httplib::Request& request, httplib::Response& response) {
        const std::string bucket = request.matches[1];
        const std::string key = request.matches[2];
        // Recorded before the fault is taken, so a request that is made to fail still shows in the
        // journal.
        _journal.Record("storage", "GetObject", {{"bucket", bucket}, {"key", key}});
        if (const auto fault = _journal.TakeFault("GetObject")) {
            Fail(response, fault->Status, fault->Type.empty() ? "InternalError" : fault->Type, fault->Message, key);
            return;
        }
        // Held to the end of the handler: the body is copied into the response under the lock, so
        // an upload at the same moment cannot change it halfway.
        std::lock_guard lock(_mutex);
        if (!_buckets.count(bucket)) {
            Fail(response, 404, "NoSuchBucket", "The specified bucket does not exist", bucket);
            return;
        }
        const auto found = _objects.find(bucket + "/" + key);
        if (found == _objects.end()) {
            Fail(response, 404, "NoSuchKey", "The specified key does not exist.", key);
            return;
        }
        response.status = 200;
        response.set_header("ETag", ETag(found->second.Body));
        response.set_content(found->second.Body, found->second.ContentType);
    });

    server.Put(pattern, [this](const httplib::Request& request, httplib::Response& response) {
        const std::string bucket = request.matches[1];
        const std::string key = request.matches[2];
        _journal.Record("storage", "PutObject",
                        {{"bucket", bucket},
                         {"key", key},
                         {"contentType", request.get_header_value("Content-Type")},
                         {"bytes", request.body.size()}});
        if (const auto fault = _journal.TakeFault("PutObject")) {
            Fail(response, fault->Status, fault->Type.empty() ? "InternalError" : fault->Type, fault->Message, key);
            return;
        }
        // Size comes before the bucket check, so an oversized upload to an unknown bucket gets
        // 413, not 404. A body of exactly MaxObjectBytes is accepted.
        if (request.body.size() > MaxObjectBytes) {
            Fail(response, 413, "EntityTooLarge", "Your proposed upload exceeds the maximum allowed size", key);
            return;
        }
        std::lock_guard lock(_mutex);
        if (!_buckets.count(bucket)) {
            Fail(response, 404, "NoSuchBucket", "The specified bucket does not exist", bucket);
            return;
        }
        std::string contentType = request.get_header_value("Content-Type");
        if (contentType.empty()) contentType = "binary/octet-stream";
        const std::string tag = ETag(request.body);
        // Replaces any object already at this key, content type included, so the last upload wins.
        _objects[bucket + "/" + key] = StoredObject{request.body, std::move(contentType)};
        response.status = 200;
        response.set_header("ETag", tag);
    });
}

}  // namespace Tools::Standin
