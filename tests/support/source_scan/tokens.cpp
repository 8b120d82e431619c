#include "support/source_scan/tokens.h"

#include <algorithm>
#include <cctype>

namespace source_scan {
namespace {

// The source with every line that ends in a backslash joined to the next (a backslash,
// spaces and the line's end, as the compiler joins them), and the file's line of each
// character kept.
struct JoinedLines {
    std::string text;
    std::vector<int> lineOf;
};

JoinedLines joinLines(std::string_view s) {
    JoinedLines joined;
    joined.text.reserve(s.size());
    joined.lineOf.reserve(s.size());
    int line = 1;
    std::size_t i = s.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < s.size()) {
        if (s[i] == '\\') {
            std::size_t k = i + 1;
            while (k < s.size() && (s[k] == ' ' || s[k] == '\t' || s[k] == '\r'))
                ++k;
            if (k < s.size() && s[k] == '\n') {
                i = k + 1;
                ++line;
                continue;
            }
        }
        joined.text += s[i];
        joined.lineOf.push_back(line);
        if (s[i] == '\n') ++line;
        ++i;
    }
    return joined;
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
    explicit Lexer(std::string_view source) : src_(joinLines(source)), text_(src_.text) {}

    std::vector<Token> run() {
        while (i_ < text_.size()) {
            const char c = text_[i_];
            if (c == '\n') {
                lineStart_ = true;
                ++i_;
            } else if (!skipSpaceOrComment()) {
                const Token& t = push(lexOne());
                if (t.startsLine && (t.text == "#" || t.text == "%:")) readIncludedName();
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
        if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f') {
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

    // R"delimiter(...)delimiter"
    void raw() {
        const std::size_t open = text_.find('(', i_);
        if (open == std::string::npos) return quoted('"');
        const std::string end = ")" + text_.substr(i_ + 1, open - i_ - 1) + "\"";
        const auto close = text_.find(end, open + 1);
        i_ = close == std::string::npos ? text_.size() : close + end.size();
        suffix();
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
                (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
                raw();
                return make(TokenKind::String, start);
            }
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

} // namespace source_scan
