// The game's sources read as the compiler's preprocessor reads them, for the tests that
// check the code itself (its layers, its sound keys): a line ending in "\n", "\r\n" or a
// lone "\r", lines joined where they end in a backslash (blanks after it allowed), comments
// dropped, and the rest split into tokens, so that neither a comment or a string holding
// "#include" nor a key spelled in an unusual way fools a check.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace source_scan {

enum class TokenKind {
    Identifier, // names and keywords
    Number,
    String,     // a string literal, raw or not, with its prefix and suffix; a raw one as
                // written in the file, its lines not joined
    Char,       // a character literal
    HeaderName, // the <name> or "name" of an include directive, as written
    Punctuator, // operators and everything else, "::" and "->" whole
};

struct Token {
    TokenKind kind;
    std::string text;   // as written: "\"ban1\"", "<QWidget>", "::"
    int line;           // the line of the file where the token starts, from 1
    bool startsLine;    // the first token of its line, once lines are joined and comments gone
    std::size_t offset; // where it starts once lines are joined: tokens written together touch
};

// The tokens of a source file. In a directive that includes ("#" or its digraph "%:",
// then include, include_next or import), and after "__has_include(" or
// "__has_include_next(", the name in angle brackets or quotes is read whole, as the
// compiler reads it there: "a//b.h" names a file, it starts no comment.
std::vector<Token> tokenize(std::string_view source);

// The characters of a string literal token, without its prefix, quotes, raw delimiters or
// suffix; escapes are kept as written.
std::string stringValue(const Token& token);

// The tokens of each line that starts with "#" (or "%:"), from that token to the line's
// end, in order: {first, last + 1}.
struct Directive {
    std::size_t begin, end;
};
std::vector<Directive> directives(const std::vector<Token>& tokens);

// An include directive: its name as written ("<QWidget>", "\"core/state/codes.h\""), or
// empty when the directive names its file in a way that cannot be read (a macro).
struct IncludeDirective {
    int line;
    std::string name;
    std::string written; // the directive's tokens, for a message
};
std::vector<IncludeDirective> includeDirectives(const std::vector<Token>& tokens);

// Every __has_include or __has_include_next that asks after a file, wherever it stands: the
// name it asks after, as an include's, or empty when that cannot be read (a macro).
std::vector<IncludeDirective> includeTests(const std::vector<Token>& tokens);

} // namespace source_scan
