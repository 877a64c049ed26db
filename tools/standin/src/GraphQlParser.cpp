/*
 * Turns GraphQL text into the syntax tree by recursive descent with one token of lookahead. The
 * lexer cuts tokens on demand, and the parser keeps the current one in _token, which its rules
 * inspect and then advance past. A problem at any depth throws a ParseFailure with message and
 * position, and the two public entry points catch it and return a SyntaxError. Nesting is counted
 * in _depth, shared by selection sets, types and values, so the recursion stays bounded. Names are
 * not checked against a schema here.
 */
#include "tools/standin/src/GraphQlParser.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Tools::Standin::GraphQl {

namespace {

struct Token {
    enum class Kind { End, Punctuator, Name, Int, Float, String };
    Kind Type = Kind::End;
    // Strings hold their decoded content without quotes, names and numbers the spelling in the
    // source, punctuators the mark itself. It is empty at the end of the text, and also for an
    // empty string, so the kind has to tell them apart.
    std::string Text;
    Location At;
};

// Thrown inside the parser only; each entry point turns it into a SyntaxError.
struct ParseFailure {
    SyntaxError Error;
};

// Plain ASCII ranges, so the result depends neither on the locale nor on whether char is signed.
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits the code point into six-bit groups behind a lead byte that tells the length. U+20AC takes
// the three-byte branch and gives E2 82 AC. The caller must pass no surrogate and nothing above
// 0x10FFFF; the escape decoding in String ensures both.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Holds a view of the caller's text, which must outlive the lexer, while token texts are copies.
// The index only moves forward, and once the text is used up each further Next gives an End token
// again.
class Lexer {
public:
    explicit Lexer(std::string_view text) : _text(text) {}

    Token Next() {
        SkipIgnored();
        Token token;
        // Taken after the blanks are skipped and before anything is consumed, so errors point at
        // the start of the token even when the problem lies further inside it.
        token.At = {_line, Column()};
        if (_index >= _text.size()) return token;
        const char c = _text[_index];
        if (c == '.') {
            if (_text.substr(_index, 3) != "...") Fail("Unexpected character '.'", token.At);
            _index += 3;
            token.Type = Token::Kind::Punctuator;
            token.Text = "...";
            return token;
        }
        if (std::string_view("!$&()/:=@[]{}|").find(c) != std::string_view::npos) {
            ++_index;
            token.Type = Token::Kind::Punctuator;
            token.Text = std::string(1, c);
            return token;
        }
        if (IsNameStart(c)) {
            const std::size_t start = _index;
            while (_index < _text.size() && IsNameChar(_text[_index])) ++_index;
            token.Type = Token::Kind::Name;
            token.Text = std::string(_text.substr(start, _index - start));
            return token;
        }
        if (c == '-' || IsDigit(c)) return Number(token);
        if (c == '"') return String(token);
        Fail(std::string("Unexpected character '") + c + "'", token.At);
    }

    // Static so that the parser can raise its own errors the same way, with the position of its
    // current token.
    [[noreturn]] static void Fail(std::string message, Location at) { throw ParseFailure{{std::move(message), at}}; }

private:
    // Counts bytes from the start of the line, beginning at 1, so a character that takes two bytes
    // in UTF-8 moves the column by two.
    int Column() const { return static_cast<int>(_index - _lineStart) + 1; }

    // Must be called with _index already past the line feed, because the next line's columns are
    // measured from there.
    void NewLine() {
        ++_line;
        _lineStart = _index;
    }

    // Commas count as blanks, as GraphQL has it, so "a, b" and "a b" give the same tokens. A
    // comment is skipped up to its line feed but not over it, which leaves the next turn of the
    // loop to count the line. A carriage return alone starts no new line.
    void SkipIgnored() {
        while (_index < _text.size()) {
            const char c = _text[_index];
            if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
                ++_index;
            } else if (c == '\n') {
                ++_index;
                NewLine();
            } else if (c == '#') {
                while (_index < _text.size() && _text[_index] != '\n') ++_index;
            } else if (static_cast<unsigned char>(c) == 0xEF && _text.substr(_index, 3) == "\xEF\xBB\xBF") {
                _index += 3;
            } else {
                return;
            }
        }
    }

    // Checks the form and keeps the digits as text; nothing is converted, so a number of any
    // length passes and its range is a matter for whoever reads the value. "-12" is an Int, while
    // "1.5" and "1e3" are Floats, since a fraction or an exponent changes the kind. "007", "1."
    // and "-" fail.
    Token Number(Token token) {
        const std::size_t start = _index;
        if (_text[_index] == '-') ++_index;
        if (_index >= _text.size() || !IsDigit(_text[_index])) Fail("Invalid number", token.At);
        if (_text[_index] == '0' && _index + 1 < _text.size() && IsDigit(_text[_index + 1])) {
            Fail("Invalid number, unexpected digit after 0", token.At);
        }
        while (_index < _text.size() && IsDigit(_text[_index])) ++_index;
        token.Type = Token::Kind::Int;
        if (_index < _text.size() && _text[_index] == '.') {
            ++_index;
            if (_index >= _text.size() || !IsDigit(_text[_index])) Fail("Invalid number, expected digit", token.At);
            while (_index < _text.size() && IsDigit(_text[_index])) ++_index;
            token.Type = Token::Kind::Float;
        }
        if (_index < _text.size() && (_text[_index] == 'e' || _text[_index] == 'E')) {
            ++_index;
            if (_index < _text.size() && (_text[_index] == '+' || _text[_index] == '-')) ++_index;
            if (_index >= _text.size() || !IsDigit(_text[_index])) Fail("Invalid number, expected digit", token.At);
            while (_index < _text.size() && IsDigit(_text[_index])) ++_index;
            token.Type = Token::Kind::Float;
        }
        // Without this check "12ab" would fall apart into the number 12 and the name ab, and
        // "1.2.3" would get past its second point.
        if (_index < _text.size() && (IsNameStart(_text[_index]) || _text[_index] == '.')) {
            Fail("Invalid number", token.At);
        }
        token.Text = std::string(_text.substr(start, _index - start));
        return token;
    }

    Token String(Token token) {
        token.Type = Token::Kind::String;
        // Has to come before the ordinary case, which would take the first two quotes for an empty
        // string.
        if (_text.substr(_index, 3) == "\"\"\"") return BlockString(std::move(token));
        ++_index;
        std::string value;
        while (true) {
            // An ordinary string ends on its own line; only block strings may hold line breaks.
            // That is why this loop never needs to call NewLine.
            if (_index >= _text.size() || _text[_index] == '\n' || _text[_index] == '\r') {
                Fail("Unterminated string", token.At);
            }
            const char c = _text[_index++];
            if (c == '"') break;
            if (c != '\\') {
                value += c;
                continue;
            }
            if (_index >= _text.size()) Fail("Unterminated string", token.At);
            const char escaped = _text[_index++];
            switch (escaped) {
                case '"':
                    value += '"';
                    break;
                case '\\':
                    value += '\\';
                    break;
                case '/':
                    value += '/';
                    break;
                case 'b':
                    value += '\b';
                    break;
                case 'f':
                    value += '\f';
                    break;
                case 'n':
                    value += '\n';
                    break;
                case 'r':
                    value += '\r';
                    break;
                case 't':
                    value += '\t';
                    break;
                case 'u': {
                    // A character outside the basic plane comes as a pair of escaped
                    // surrogates; half a pair is no character, and no UTF-8 either.
                    std::uint32_t codePoint = HexQuad(token.At);
                    if (IsHighSurrogate(codePoint)) {
                        if (_text.substr(_index, 2) != "\\u") Fail("Invalid unicode escape", token.At);
                        _index += 2;
                        const std::uint32_t low = HexQuad(token.At);
                        if (!IsLowSurrogate(low)) Fail("Invalid unicode escape", token.At);
                        // Each half carries ten bits, counted from 0x10000. For D83D and DE00 that
                        // is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The largest pair gives
                        // 0x10FFFF, so the result fits the four bytes of AppendUtf8.
                        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                    } else if (IsLowSurrogate(codePoint)) {
                        Fail("Invalid unicode escape", token.At);
                    }
                    AppendUtf8(value, codePoint);
                    break;
                }
                default:
                    Fail(std::string("Invalid escape sequence \\") + escaped, token.At);
            }
        }
        token.Text = std::move(value);
        return token;
    }

    // The four hexadecimal digits of a \u escape.
    std::uint32_t HexQuad(Location at) {
        // Checked once for all four digits, so the reads below stay inside the text. Each digit
        // shifts the earlier ones up by four bits: 00e9 ends as 0xE9.
        if (_index + 4 > _text.size()) Fail("Invalid unicode escape", at);
        std::uint32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = _text[_index++];
            unit <<= 4;
            if (IsDigit(h)) unit |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') unit |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') unit |= static_cast<std::uint32_t>(h - 'A' + 10);
            else Fail("Invalid unicode escape", at);
        }
        return unit;
    }

    // The raw lines, with the common indentation and the blank first and last lines removed.
    Token BlockString(Token token) {
        _index += 3;
        std::string raw;
        while (true) {
            if (_index >= _text.size()) Fail("Unterminated block string", token.At);
            if (_text.substr(_index, 3) == "\"\"\"") {
                _index += 3;
                break;
            }
            // An escaped triple quote is matched at its backslash and consumed whole, so the
            // closing test above never sees its quotes. No other escape exists in a block string:
            // a backslash followed by n stays two characters.
            if (_text.substr(_index, 4) == "\\\"\"\"") {
                raw += "\"\"\"";
                _index += 4;
                continue;
            }
            const char c = _text[_index++];
            // A block string can span lines, so they are counted here too; otherwise the positions
            // of all later tokens would be wrong.
            if (c == '\n') NewLine();
            raw += c;
        }
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Runs one step past the last character so that the final line, which has no line feed
        // after it, is stored as well. Empty content gives one empty line.
        for (std::size_t i = 0; i <= raw.size(); ++i) {
            if (i == raw.size() || raw[i] == '\n') {
                lines.push_back(raw.substr(start, i - start));
                start = i + 1;
            }
        }
        std::size_t common = std::string::npos;
        // The first line is left out because it begins right behind the opening quotes and its
        // indentation says nothing. Lines of only spaces and tabs do not count either. With later
        // lines indented by 4 and 6, common is 4 and the second keeps 2 spaces.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::size_t indent = lines[i].find_first_not_of(" \t");
            if (indent != std::string::npos && indent < common) common = indent;
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (common != std::string::npos && lines[i].size() >= common) lines[i].erase(0, common);
        }
        while (!lines.empty() && lines.front().find_first_not_of(" \t\r") == std::string::npos)
            lines.erase(lines.begin());
        while (!lines.empty() && lines.back().find_first_not_of(" \t\r") == std::string::npos) lines.pop_back();
        // Joins with line feeds between the lines only, so the text does not end in one. If every
        // line was blank the text stays empty.
        for (std::size_t i = 0; i < lines.size(); ++i) token.Text += (i ? "\n" : "") + lines[i];
        return token;
    }

    std::string_view _text;
    std::size_t _index = 0;
    std::size_t _lineStart = 0;
    int _line = 1;
};

class Parser {
public:
    // Loads the first token, so the rules can look at _token from the start. A bad first character
    // therefore throws from the constructor, which is why the entry points construct the parser
    // inside their try block.
    Parser(std::string_view text, const GraphQlLimits& limits) : _lexer(text), _maxDepth(limits.MaxDepth) {
        _token = _lexer.Next();
    }

    // Reads definitions until the text ends, in any mix of operations and fragments. Whether
    // several operations may stand together, or a spread names an existing fragment, is not
    // decided here. A text of only blanks and comments is refused.
    ExecutableDocument Executable() {
        ExecutableDocument document;
        if (_token.Type == Token::Kind::End) Fail("The document has no definition");
        while (_token.Type != Token::Kind::End) {
            if (Peek("{")) {
                // The short form without a keyword: the kind keeps its default "query" and the
                // name stays empty.
                OperationDefinition operation;
                operation.At = _token.At;
                operation.Selections = Selections();
                document.Operations.push_back(std::move(operation));
            } else if (PeekName("query") || PeekName("mutation") || PeekName("subscription")) {
                document.Operations.push_back(Operation());
            } else if (PeekName("fragment")) {
                document.Fragments.push_back(Fragment());
            } else {
                Fail("Unexpected " + Describe(_token) + ", expected an operation or a fragment");
            }
        }
        return document;
    }

    // Reads the definitions one by one in source order. Duplicate names and references to
    // undefined types are not looked for, so both reach the caller in the result.
    SchemaDocument Schema() {
        SchemaDocument schema;
        while (_token.Type != Token::Kind::End) {
            if (_token.Type == Token::Kind::String) Advance();  // a description
            if (PeekName("schema")) {
                Advance();
                Directives();
                Expect("{");
                while (!Peek("}")) {
                    const std::string kind = Name();
                    Expect(":");
                    const std::string type = Name();
                    // Root types that the schema block does not name keep the defaults set in
                    // SchemaDocument.
                    if (kind == "query") schema.QueryType = type;
                    else if (kind == "mutation") schema.MutationType = type;
                    else if (kind == "subscription") schema.SubscriptionType = type;
                    else Fail("Unknown operation type '" + kind + "'");
                }
                Expect("}");
                // A schema block only sets the root type names, so it must not reach the push at
                // the end of the loop, which would add a nameless type.
                continue;
            }
            TypeDefinition type;
            if (PeekName("scalar")) {
                Advance();
                type.Type = TypeDefinition::Kind::Scalar;
                type.Name = Name();
                Directives();
            } else if (PeekName("type")) {
                Advance();
                type.Type = TypeDefinition::Kind::Object;
                type.Name = Name();
                Directives();
                Expect("{");
                while (!Peek("}")) type.Fields.push_back(FieldDefinitionOf());
                Expect("}");
            } else if (PeekName("input")) {
                Advance();
                type.Type = TypeDefinition::Kind::InputObject;
                type.Name = Name();
                Directives();
                Expect("{");
                while (!Peek("}")) type.InputFields.push_back(InputValue());
                Expect("}");
            } else if (PeekName("enum")) {
                Advance();
                type.Type = TypeDefinition::Kind::Enum;
                type.Name = Name();
                Directives();
                Expect("{");
                while (!Peek("}")) {
                    if (_token.Type == Token::Kind::String) Advance();
                    const std::string value = Name();
                    // ValueOf reads these three words as a boolean or null, so an enum value
                    // spelled like that could never be written in a document.
                    if (value == "true" || value == "false" || value == "null")
                        Fail("'" + value + "' is no enum value");
                    type.EnumValues.push_back(value);
                    Directives();
                }
                Expect("}");
            } else {
                // Interfaces, unions, extensions and directive definitions end up here, since
                // TypeDefinition has no kind for them.
                Fail("Unexpected " + Describe(_token) + ", expected a type definition");
            }
            schema.Types.push_back(std::move(type));
        }
        return schema;
    }

private:
    // One more level of nesting while it lives; past the limit the parse fails.
    class Nest {
    public:
        // Selections, Type and ValueOf each create one on entry, so their levels add up: in "{
        // a(x: [[1]]) }" the number is at level 4, one for the selection set and three for the
        // values. A depth equal to the limit is still accepted. Without the bound, a long run of
        // opening brackets could exhaust the stack.
        explicit Nest(Parser& parser) : _parser(parser) {
            if (++_parser._depth > _parser._maxDepth) {
                _parser.Fail("The document nests deeper than " + std::to_string(_parser._maxDepth) + " levels");
            }
        }
        ~Nest() { --_parser._depth; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Parser& _parser;
    };

    static std::string Describe(const Token& token) {
        switch (token.Type) {
            case Token::Kind::End:
                return "end of document";
            case Token::Kind::Punctuator:
                return "'" + token.Text + "'";
            case Token::Kind::Name:
                return "name '" + token.Text + "'";
            case Token::Kind::Int:
            case Token::Kind::Float:
                return "number " + token.Text;
            case Token::Kind::String:
                return "string";
        }
        return "token";
    }

    [[noreturn]] void Fail(const std::string& message) const { Lexer::Fail(message, _token.At); }

    void Advance() { _token = _lexer.Next(); }
    // The kind is compared as well as the text, because a string whose content is "{" has the same
    // text as the brace.
    bool Peek(const char* punctuator) const {
        return _token.Type == Token::Kind::Punctuator && _token.Text == punctuator;
    }
    bool PeekName(const char* name) const { return _token.Type == Token::Kind::Name && _token.Text == name; }
    // Fails without advancing, so the error names and points at the token that did not fit. Loops
    // that run until a closing mark rely on such failures: at the end of the text the rule inside
    // them throws, so they cannot spin.
    void Expect(const char* punctuator) {
        if (!Peek(punctuator)) Fail("Unexpected " + Describe(_token) + ", expected '" + punctuator + "'");
        Advance();
    }
    // Keywords are not reserved: "query", "type" or "on" are ordinary names wherever a rule asks
    // for one. Rules that must exclude a word test for it themselves.
    std::string Name() {
        if (_token.Type != Token::Kind::Name) Fail("Unexpected " + Describe(_token) + ", expected a name");
        std::string name = _token.Text;
        Advance();
        return name;
    }

    // Expects the caller to have seen the keyword, since whatever name comes first is stored as
    // the kind. The operation's own name and the variable list are both optional.
    OperationDefinition Operation() {
        OperationDefinition operation;
        operation.At = _token.At;
        operation.Kind = Name();
        if (_token.Type == Token::Kind::Name) operation.Name = Name();
        if (Peek("(")) {
            Advance();
            while (!Peek(")")) {
                VariableDefinition variable;
                variable.At = _token.At;
                Expect("$");
                variable.Name = Name();
                Expect(":");
                variable.Type = Type();
                if (Peek("=")) {
                    Advance();
                    // A default is parsed as a constant, so it cannot refer to another variable.
                    variable.Default = ValueOf(true);
                }
                operation.Variables.push_back(std::move(variable));
            }
            Expect(")");
        }
        Directives();
        operation.Selections = Selections();
        return operation;
    }

    FragmentDefinition Fragment() {
        FragmentDefinition fragment;
        fragment.At = _token.At;
        Advance();
        fragment.Name = Name();
        // After "..." the word "on" starts an inline fragment, so a fragment of that name could
        // never be spread.
        if (fragment.Name == "on") Fail("A fragment cannot be named 'on'");
        if (!PeekName("on")) Fail("Unexpected " + Describe(_token) + ", expected 'on'");
        Advance();
        fragment.TypeCondition = Name();
        Directives();
        fragment.Selections = Selections();
        return fragment;
    }

    // Reads one braced set and calls itself for nested ones. Order and repeats are kept as
    // written; the executor merges fields with the same response key later.
    SelectionSet Selections() {
        const Nest nest(*this);
        Expect("{");
        SelectionSet selections;
        if (Peek("}")) Fail("A selection set cannot be empty");
        while (!Peek("}")) {
            Selection selection;
            selection.At = _token.At;
            if (Peek("...")) {
                Advance();
                // One token decides: "on", a brace or a directive means an inline fragment, and
                // any other name is a spread. The type condition stays empty when "on" is absent.
                if (PeekName("on") || Peek("{") || Peek("@")) {
                    selection.Type = Selection::Kind::InlineFragment;
                    if (PeekName("on")) {
                        Advance();
                        selection.TypeCondition = Name();
                    }
                    Directives();
                    selection.Children = Selections();
                } else {
                    selection.Type = Selection::Kind::FragmentSpread;
                    selection.Name = Name();
                    Directives();
                }
            } else {
                selection.Name = Name();
                if (Peek(":")) {
                    Advance();
                    // The first name turns out to be an alias only once the colon is seen, so it
                    // is moved over: "first: course" gives the alias first and the name course.
                    selection.Alias = selection.Name;
                    selection.Name = Name();
                }
                if (Peek("(")) selection.Arguments = Arguments(false);
                Directives();
                if (Peek("{")) selection.Children = Selections();
            }
            selections.push_back(std::move(selection));
        }
        Expect("}");
        return selections;
    }

    // The flag is passed on to every value, however deeply nested, and forbids variables there.
    // Field arguments pass false, directive arguments true.
    std::vector<Argument> Arguments(bool constant) {
        Expect("(");
        std::vector<Argument> arguments;
        if (Peek(")")) Fail("An argument list cannot be empty");
        while (!Peek(")")) {
            Argument argument;
            argument.At = _token.At;
            argument.Name = Name();
            Expect(":");
            argument.Content = ValueOf(constant);
            arguments.push_back(std::move(argument));
        }
        Expect(")");
        return arguments;
    }

    // Names only; the platform's directives carry no meaning the stand-in checks beyond it.
    std::vector<std::string> Directives() {
        std::vector<std::string> names;
        while (Peek("@")) {
            Advance();
            names.push_back(Name());
            // The arguments are parsed just to get past them and to catch syntax errors; their
            // values are dropped. The names returned are kept for field definitions alone.
            if (Peek("(")) Arguments(true);
        }
        return names;
    }

    // A list wraps the type read by the inner call, and the "!" is looked for after that, so it
    // belongs to the level just closed. "[ID!]" sets NonNull on ID but not on the list.
    TypeRef Type() {
        const Nest nest(*this);
        TypeRef type;
        if (Peek("[")) {
            Advance();
            type.OfType = std::make_shared<TypeRef>(Type());
            Expect("]");
        } else {
            type.Name = Name();
        }
        if (Peek("!")) {
            Advance();
            type.NonNull = true;
        }
        return type;
    }

    // Builds the value from its spelling, without knowing the type expected. "{ids: [1, $n]}"
    // becomes an Object whose field ids is a List with the Int 1 and the Variable n; when constant
    // is set, the $ fails. Empty lists and objects are allowed, and repeated object fields are all
    // kept in order.
    Value ValueOf(bool constant) {
        const Nest nest(*this);
        Value value;
        value.At = _token.At;
        switch (_token.Type) {
            case Token::Kind::Punctuator:
                if (Peek("$")) {
                    if (constant) Fail("A variable is not allowed here");
                    Advance();
                    value.Type = Value::Kind::Variable;
                    value.Text = Name();
                    return value;
                }
                if (Peek("[")) {
                    Advance();
                    value.Type = Value::Kind::List;
                    while (!Peek("]")) value.Items.push_back(ValueOf(constant));
                    // The loop ended on the bracket, so it can be passed without testing it again.
                    Advance();
                    return value;
                }
                if (Peek("{")) {
                    Advance();
                    value.Type = Value::Kind::Object;
                    while (!Peek("}")) {
                        std::string name = Name();
                        Expect(":");
                        value.Fields.emplace_back(std::move(name), ValueOf(constant));
                    }
                    Advance();
                    return value;
                }
                break;
            case Token::Kind::Int:
            case Token::Kind::Float:
            case Token::Kind::String:
                value.Type = _token.Type == Token::Kind::Int     ? Value::Kind::Int
                             : _token.Type == Token::Kind::Float ? Value::Kind::Float
                                                                 : Value::Kind::String;
                value.Text = _token.Text;
                Advance();
                return value;
            case Token::Kind::Name:
                value.Text = _token.Text;
                // These three words are told apart by spelling alone; any other bare name counts
                // as an enum value, to be checked against a type elsewhere.
                if (value.Text == "true" || value.Text == "false") value.Type = Value::Kind::Boolean;
                else if (value.Text == "null") value.Type = Value::Kind::Null;
                else value.Type = Value::Kind::Enum;
                Advance();
                return value;
            case Token::Kind::End:
                break;
        }
        Fail("Unexpected " + Describe(_token) + ", expected a value");
    }

    // Reads name, optional arguments, type and directives in that fixed order. A description in
    // front is skipped and not kept.
    FieldDefinition FieldDefinitionOf() {
        if (_token.Type == Token::Kind::String) Advance();
        FieldDefinition field;
        field.Name = Name();
        if (Peek("(")) {
            Advance();
            while (!Peek(")")) field.Arguments.push_back(InputValue());
            Expect(")");
        }
        Expect(":");
        field.Type = Type();
        field.Directives = Directives();
        return field;
    }

    // Serves both the arguments of a field and the fields of an input object, which share one
    // form. Default stays unset when there is no "=", which differs from an explicit default of
    // null.
    InputValueDefinition InputValue() {
        if (_token.Type == Token::Kind::String) Advance();
        InputValueDefinition input;
        input.Name = Name();
        Expect(":");
        input.Type = Type();
        if (Peek("=")) {
            Advance();
            input.Default = ValueOf(true);
        }
        Directives();
        return input;
    }

    Lexer _lexer;
    Token _token;
    int _maxDepth;
    int _depth = 0;
};

}  // namespace

// Builds from the inside out: for "[ID!]!" the inner call gives "ID!", the brackets make "[ID!]"
// and the list's own flag adds the last "!".
std::string TypeRef::ToString() const {
    std::string text = IsList() ? "[" + OfType->ToString() + "]" : Name;
    return NonNull ? text + "!" : text;
}

// Compares the bare name without the "@", which is how the parser stores it.
bool FieldDefinition::HasDirective(const std::string& name) const {
    for (const std::string& directive : Directives) {
        if (directive == name) return true;
    }
    return false;
}

std::variant<ExecutableDocument, SyntaxError> GraphQlParser::ParseExecutable(std::string_view text,
                                                                             const GraphQlLimits& limits) {
    if (text.size() > limits.MaxDocumentBytes) {
        return SyntaxError{"The document is longer than " + std::to_string(limits.MaxDocumentBytes) + " bytes", {}};
    }
    try {
        Parser parser(text, limits);
        return parser.Executable();
    } catch (const ParseFailure& failure) {
        return failure.Error;
    }
}

// The size limit applies to executable documents only; here just the nesting depth is bounded.
// Only a ParseFailure becomes a SyntaxError, so something like a failed allocation still reaches
// the caller as an exception.
std::variant<SchemaDocument, SyntaxError> GraphQlParser::ParseSchema(std::string_view text,
                                                                     const GraphQlLimits& limits) {
    try {
        Parser parser(text, limits);
        return parser.Schema();
    } catch (const ParseFailure& failure) {
        return failure.Error;
    }
}

}  // namespace Tools::Standin::GraphQl
