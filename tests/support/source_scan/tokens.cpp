#include "support/source_scan/tokens.h"

#include <algorithm>
#include <cctype>

namespace source_scan {
namespace {

// The source as the compiler's first phases leave it: every line's end one "\n", whether the
// file wrote it "\n", "\r\n" or a lone "\r"; and every line that ends in a backslash, with
// nothing but blanks after it (spaces, tabs, form feeds, vertical tabs, as GCC takes them
// with a warning), joined to the next. Each character keeps its line of the file and its
// place there, so that a raw string can be read as written.
struct JoinedLines {
    std::string text;
    std::vector<int> lineOf;
    std::vector<std::size_t> originOf;
};

bool blankBeforeSplice(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\0';
}

// The length of the line's end at k ("\r\n" is one), or 0.
std::size_t lineEndAt(std::string_view s, std::size_t k) {
    if (k >= s.size()) return 0;
    if (s[k] == '\n') return 1;
    if (s[k] == '\r') return k + 1 < s.size() && s[k + 1] == '\n' ? 2 : 1;
    return 0;
}

JoinedLines joinLines(std::string_view s) {
    JoinedLines joined;
    joined.text.reserve(s.size());
    joined.lineOf.reserve(s.size());
    joined.originOf.reserve(s.size());
    int line = 1;
    std::size_t i = s.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < s.size()) {
        if (s[i] == '\\') {
            std::size_t k = i + 1;
            while (k < s.size() && blankBeforeSplice(s[k]))
                ++k;
            if (const std::size_t end = lineEndAt(s, k)) {
                i = k + end;
                ++line;
                continue;
            }
        }
        const std::size_t end = lineEndAt(s, i);
        joined.text += end ? '\n' : s[i];
        joined.lineOf.push_back(line);
        joined.originOf.push_back(i);
        if (end) ++line;
        i += end ? end : 1;
    }
    return joined;
}

// Text as written, with its lines' ends made "\n".
std::string withPlainLineEnds(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t end = lineEndAt(s, i);
        out += end ? '\n' : s[i];
        i += end ? end : 1;
    }
    return out;
}

bool identifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool identifierStart(char c) {
    return identifierChar(c) && !std::isdigit(static_cast<unsigned char>(c));
}

bool digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The punctuators of more than one character, the longest first. Of the digraphs only
// "%:" (a "#") matters here: it can start a directive.
constexpr std::string_view longPunctuators[] = {
    "%:%:", "...", "<=>", "<<=", ">>=", "->*", "::", "->", ".*", "++", "--", "<<", ">>", "<=", ">=",
    "==",   "!=",  "&&",  "||",  "+=",  "-=",  "*=", "/=", "%=", "&=", "|=", "^=", "##", "%:"};

class Lexer {
  public:
    explicit Lexer(std::string_view source)
        : written_(source), src_(joinLines(source)), text_(src_.text) {}

    std::vector<Token> run() {
        while (i_ < text_.size()) {
            const char c = text_[i_];
            if (c == '\n') {
                lineStart_ = true;
                ++i_;
            } else if (!skipSpaceOrComment()) {
                const Token& t = push(lexOne());
                if (t.startsLine && (t.text == "#" || t.text == "%:"))
                    readIncludedName();
                else if (t.text == "__has_include" || t.text == "__has_include_next")
                    readTestedName();
            }
        }
        return std::move(tokens_);
    }

  private:
    char at(std::size_t k) const { return k < text_.size() ? text_[k] : '\0'; }
    int lineAt(std::size_t k) const {
        return src_.lineOf.empty() ? 1 : src_.lineOf[std::min(k, src_.lineOf.size() - 1)];
    }

    // Skips one space or comment on the line; a comment is a space, even one that runs
    // over several lines, so it neither ends a directive nor starts a line.
    bool skipSpaceOrComment() {
        const char c = at(i_);
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f') {
            ++i_;
            return true;
        }
        if (c == '/' && at(i_ + 1) == '/') {
            while (i_ < text_.size() && text_[i_] != '\n')
                ++i_;
            return true;
        }
        if (c == '/' && at(i_ + 1) == '*') {
            const auto close = text_.find("*/", i_ + 2);
            i_ = close == std::string::npos ? text_.size() : close + 2;
            return true;
        }
        return false;
    }

    const Token& push(Token t) {
        t.startsLine = lineStart_;
        lineStart_ = false;
        tokens_.push_back(std::move(t));
        return tokens_.back();
    }

    Token make(TokenKind kind, std::size_t start) const {
        return {kind, text_.substr(start, i_ - start), lineAt(start), false, start};
    }

    // After "#": the directive's name, and for an include the file's name read whole.
    void readIncludedName() {
        while (skipSpaceOrComment()) {
        }
        if (!identifierStart(at(i_))) return;
        const Token& name = push(lexOne());
        if (name.text != "include" && name.text != "include_next" && name.text != "import") return;
        readHeaderName();
    }

    // After __has_include: "(", then the file's name read whole, as after an include.
    void readTestedName() {
        while (skipSpaceOrComment()) {
        }
        if (at(i_) != '(') return;
        push(lexOne());
        readHeaderName();
    }

    void readHeaderName() {
        while (skipSpaceOrComment()) {
        }
        const char open = at(i_);
        if (open != '<' && open != '"') return;
        const char close = open == '<' ? '>' : '"';
        const std::size_t start = i_++;
        while (i_ < text_.size() && text_[i_] != close && text_[i_] != '\n')
            ++i_;
        if (at(i_) == close) ++i_;
        push(make(TokenKind::HeaderName, start));
    }

    void quoted(char quote) {
        ++i_;
        while (i_ < text_.size() && text_[i_] != quote && text_[i_] != '\n')
            i_ += text_[i_] == '\\' ? 2 : 1;
        if (at(i_) == quote) ++i_;
        suffix();
    }

    // R"delimiter(...)delimiter", from its prefix at start. Inside the parentheses the
    // compiler undoes the joining of lines: what is written there is the string's, a
    // backslash at a line's end included, and the string ends only at a ")delimiter\""
    // written whole.
    Token raw(std::size_t start) {
        const std::size_t open = text_.find('(', i_);
        if (open == std::string::npos) {
            quoted('"');
            return make(TokenKind::String, start);
        }
        const std::string end = ")" + text_.substr(i_ + 1, open - i_ - 1) + "\"";
        const std::size_t inside = src_.originOf[open] + 1;
        const auto close = written_.find(end, inside);
        const std::size_t after = close == std::string::npos ? written_.size() : close + end.size();
        Token t = make(TokenKind::String, start);
        t.text = text_.substr(start, open + 1 - start) +
                 withPlainLineEnds(written_.substr(inside, after - inside));
        i_ = std::lower_bound(src_.originOf.begin(), src_.originOf.end(), after) -
             src_.originOf.begin();
        const std::size_t suffixStart = i_;
        suffix();
        t.text += text_.substr(suffixStart, i_ - suffixStart);
        return t;
    }

    void suffix() {
        while (i_ < text_.size() && identifierChar(text_[i_]))
            ++i_;
    }

    Token lexOne() {
        const std::size_t start = i_;
        const char c = text_[i_];
        if (identifierStart(c)) {
            while (i_ < text_.size() && identifierChar(text_[i_]))
                ++i_;
            const std::string_view word(text_.data() + start, i_ - start);
            const char next = at(i_);
            if (next == '"' &&
                (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR"))
                return raw(start);
            if ((next == '"' || next == '\'') &&
                (word == "u8" || word == "u" || word == "U" || word == "L")) {
                quoted(next);
                return make(next == '"' ? TokenKind::String : TokenKind::Char, start);
            }
            return make(TokenKind::Identifier, start);
        }
        if (digit(c) || (c == '.' && digit(at(i_ + 1)))) {
            ++i_;
            for (;;) {
                const char d = at(i_);
                if ((d == '+' || d == '-') &&
                    std::string_view("eEpP").find(at(i_ - 1)) != std::string_view::npos)
                    ++i_;
                else if (d == '\'' && identifierChar(at(i_ + 1))) // a digit separator
                    i_ += 2;
                else if (identifierChar(d) || d == '.')
                    ++i_;
                else
                    break;
            }
            return make(TokenKind::Number, start);
        }
        if (c == '"') {
            quoted('"');
            return make(TokenKind::String, start);
        }
        if (c == '\'') {
            quoted('\'');
            return make(TokenKind::Char, start);
        }
        for (std::string_view p : longPunctuators)
            if (std::string_view(text_).substr(i_, p.size()) == p) {
                i_ += p.size();
                return make(TokenKind::Punctuator, start);
            }
        ++i_;
        return make(TokenKind::Punctuator, start);
    }

    std::string_view written_;
    JoinedLines src_;
    const std::string& text_;
    std::size_t i_ = 0;
    bool lineStart_ = true;
    std::vector<Token> tokens_;
};

} // namespace

std::vector<Token> tokenize(std::string_view source) {
    return Lexer(source).run();
}

std::string stringValue(const Token& token) {
    const std::string& t = token.text;
    const auto open = t.find('"');
    const auto close = t.rfind('"');
    if (open == std::string::npos || close <= open) return {};
    std::string_view body(t.data() + open + 1, close - open - 1);
    if (open > 0 && t[open - 1] == 'R') { // raw: delimiter( ... )delimiter
        const auto paren = body.find('(');
        const auto last = body.rfind(')');
        if (paren == std::string_view::npos || last == std::string_view::npos || last < paren)
            return std::string(body);
        body = body.substr(paren + 1, last - paren - 1);
    }
    return std::string(body);
}

std::vector<Directive> directives(const std::vector<Token>& tokens) {
    std::vector<Directive> found;
    for (std::size_t b = 0; b < tokens.size(); ++b) {
        if (!tokens[b].startsLine || (tokens[b].text != "#" && tokens[b].text != "%:")) continue;
        std::size_t e = b + 1;
        while (e < tokens.size() && !tokens[e].startsLine)
            ++e;
        found.push_back({b, e});
    }
    return found;
}

std::vector<IncludeDirective> includeDirectives(const std::vector<Token>& tokens) {
    std::vector<IncludeDirective> found;
    for (const Directive& d : directives(tokens)) {
        if (d.end - d.begin < 2) continue;
        const std::string& word = tokens[d.begin + 1].text;
        if (word != "include" && word != "include_next" && word != "import") continue;
        IncludeDirective inc{tokens[d.begin].line, {}, {}};
        if (d.end - d.begin >= 3 && tokens[d.begin + 2].kind == TokenKind::HeaderName)
            inc.name = tokens[d.begin + 2].text;
        for (std::size_t k = d.begin; k < d.end; ++k)
            inc.written += (k == d.begin || k == d.begin + 1 ? "" : " ") + tokens[k].text;
        found.push_back(std::move(inc));
    }
    return found;
}

std::vector<IncludeDirective> includeTests(const std::vector<Token>& tokens) {
    std::vector<IncludeDirective> found;
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Identifier ||
            (tokens[k].text != "__has_include" && tokens[k].text != "__has_include_next") ||
            tokens[k + 1].text != "(" || tokens[k + 1].startsLine)
            continue;
        IncludeDirective test{tokens[k].line, {}, tokens[k].text + "("};
        if (k + 2 < tokens.size() && tokens[k + 2].kind == TokenKind::HeaderName)
            test.name = tokens[k + 2].text;
        for (std::size_t e = k + 2; e < tokens.size() && !tokens[e].startsLine; ++e) {
            test.written += tokens[e].text;
            if (tokens[e].text == ")") break;
        }
        found.push_back(std::move(test));
    }
    return found;
}

} // namespace source_scan
