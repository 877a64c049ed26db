#include "Platform/Json/DocumentReader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Json/RepeatedMembers.h"

namespace Platform::Json {

namespace {

// Builds the document from the reader's events, as the library's own builder does, and
// notes the members an object names again.
//   inputs: the reader's events, in document order;
//   state:  the open objects and arrays (pointers stay valid: a container is only grown
//           while it is the innermost open one), each object's pending member name and
//           the names it repeated;
//   output: the document, each repeated member's value replaced by the marker.
class MarkingBuilder {
public:
    explicit MarkingBuilder(Document& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Document::number_integer_t value) { return Put(value); }
    bool number_unsigned(Document::number_unsigned_t value) { return Put(value); }
    bool number_float(Document::number_float_t value, const Document::string_t&) { return Put(value); }
    bool string(Document::string_t& value) { return Put(std::move(value)); }
    bool binary(Document::binary_t& value) { return Put(Document::binary(std::move(value))); }

    bool start_object(std::size_t) {
        Document* object = Place(Document::object());
        _open.push_back({object, {}, {}});
        return true;
    }
    bool key(Document::string_t& name) {
        Open& object = _open.back();
        if (object.Container->contains(name)) object.Repeated.push_back(name);
        object.PendingKey = std::move(name);
        return true;
    }
    bool end_object() {
        Open& object = _open.back();
        for (const std::string& name : object.Repeated) (*object.Container)[name] = RepeatedMemberMarker<Document>();
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Document* array = Place(Document::array());
        _open.push_back({array, {}, {}});
        return true;
    }
    bool end_array() {
        _open.pop_back();
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    struct Open {
        Document* Container;
        std::string PendingKey;
        std::vector<std::string> Repeated;
    };

    template <typename V>
    bool Put(V&& value) {
        Place(Document(std::forward<V>(value)));
        return true;
    }

    Document* Place(Document value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Open& open = _open.back();
        if (open.Container->is_array()) {
            open.Container->push_back(std::move(value));
            return &open.Container->back();
        }
        Document& slot = (*open.Container)[open.PendingKey];
        slot = std::move(value);
        return &slot;
    }

    Document& _root;
    std::vector<Open> _open;
};

}  // namespace

Document ReadDocument(std::string_view text) {
    Document document;
    MarkingBuilder builder(document);
    Document::sax_parse(text.begin(), text.end(), &builder);
    return document;
}

}  // namespace Platform::Json
