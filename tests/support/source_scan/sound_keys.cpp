/*
 * Finds every string literal that becomes all or part of a sound key, using a token-level scan of
 * source files. A key is anything passed to playSound, passed on through a function found to
 * forward its parameter to a sound, or written to a member found to hold keys. Each file is
 * tokenised and bracket-paired, then walked for functions, macros, lambdas, classes and file-scope
 * names. Expressions are evaluated into sets of Patterns (rows of literal text, unknowns,
 * parameters and members) through variables, tables, calls, "+" and "?:". run repeats the scan
 * until no new forwarding function or key member appears, and reports each literal with its file,
 * line and role in the key.
 */
#include "support/source_scan/sound_keys.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "support/source_scan/tokens.h"

namespace source_scan {
namespace {

// Marks a token without a partner bracket, or a position not found. As the largest size_t, it
// compares greater than any real index.
constexpr std::size_t none = static_cast<std::size_t>(-1);

// A span of tokens, [begin, end).
struct Span {
    std::size_t begin = 0, end = 0;
    // A span whose begin is past its end also counts as empty, so a span cut at a missing bracket
    // reads as nothing.
    bool empty() const { return begin >= end; }
};

// What an expression of the code may hold, as a row of pieces: the characters of a
// literal, something the scan cannot see, a parameter of a function (its value comes from
// each call), a member of a record (by its name), or the hole a key passed to a sound
// function fills.
struct Piece {
    // A default Piece is Unknown with empty text, so Piece{} stands for something the scan cannot
    // see. Patterns::unknown and reached rely on this.
    enum Kind { Text, Unknown, Param, Member, Hole } kind = Unknown;
    std::string text{}; // Text: the characters; Member: the member's name
    int function = -1;  // Param: the function and the parameter's place
    int index = -1;
    std::size_t file = 0; // Text: where it is written
    int line = 0;
};
using Pattern = std::vector<Piece>;

// Writes every field of every piece, so two patterns get the same key exactly when they are equal
// piece for piece. Patterns and the sink list use the key to keep each pattern once.
std::string keyOf(const Pattern& p) {
    std::string key;
    for (const Piece& piece : p)
        key += std::to_string(piece.kind) + ":" + piece.text + ":" +
               std::to_string(piece.function) + ":" + std::to_string(piece.index) + ":" +
               std::to_string(piece.file) + ":" + std::to_string(piece.line) + "|";
    return key;
}

// Joins neighbouring characters and neighbouring unknowns; drops empty literals.
Pattern normal(const Pattern& p) {
    Pattern out;
    for (const Piece& piece : p) {
        // Example: Text "up", Text "grade", Unknown, Unknown becomes Text "upgrade", Unknown. A
        // joined literal keeps the file and line of its first piece, so a key built from several
        // literals is reported where the first one is written. Params, Members and Holes are never
        // joined.
        if (piece.kind == Piece::Text && piece.text.empty()) continue;
        if (!out.empty() && piece.kind == out.back().kind &&
            (piece.kind == Piece::Text || piece.kind == Piece::Unknown)) {
            out.back().text += piece.text;
            continue;
        }
        out.push_back(piece);
    }
    return out;
}

// A set of patterns, in the order found, each once.
class Patterns {
  public:
    Patterns() = default;
    explicit Patterns(Pattern p) { add(std::move(p)); }
    // One pattern of one unknown piece. It is the value of anything the scan cannot follow, and it
    // still joins with what comes before and after it.
    static Patterns unknown() { return Patterns(Pattern{Piece{}}); }

    void add(Pattern p) {
        p = normal(p);
        // Patterns are normalised before the duplicate check, so "a" "b" and "ab" count once. Once
        // 256 patterns are held, further ones are dropped without notice, which bounds the cross
        // products built by then.
        if (list_.size() < limit && seen_.insert(keyOf(p)).second) list_.push_back(std::move(p));
    }
    void add(const Patterns& other) {
        for (const Pattern& p : other.list_)
            add(p);
    }
    const std::vector<Pattern>& list() const { return list_; }

    // Every pattern of this one followed by every pattern of the other.
    Patterns then(const Patterns& other) const {
        // Builds the cross product of both lists; each joined pattern is normalised and kept once.
        // For example, {"a", "b"} then {"x", "y"} gives "ax", "ay", "bx", "by". An empty list on
        // either side gives an empty result, so a chain of joins starts from Patterns(Pattern{}),
        // one empty pattern.
        Patterns joined;
        for (const Pattern& a : list_)
            for (const Pattern& b : other.list_) {
                Pattern p = a;
                p.insert(p.end(), b.begin(), b.end());
                joined.add(std::move(p));
            }
        return joined;
    }

  private:
    static constexpr std::size_t limit = 256;
    std::vector<Pattern> list_;
    std::set<std::string> seen_;
};

struct File {
    // One source file read for the scan. Every vector but path runs parallel to t, with one entry
    // per token.
    std::string path;
    std::vector<Token> t;
    std::vector<std::size_t> match;  // the other bracket of each (, [, { and ), ], }
    std::vector<bool> inDirective;   // the token belongs to a line starting with "#"
    std::vector<int> innermost;      // the innermost function whose body holds it, or -1
    std::vector<Span> directiveSpan; // for a token of a directive, its whole line
};

struct Function {
    // A body the scan can evaluate: a named function, a function-like macro, or a lambda bound to
    // a name. Only lambdas set outer, which lookup and classAround follow outward.
    std::size_t file = 0;
    std::string name;
    std::string owner;    // the class it is defined in, or its qualifier (Class::name)
    bool inClass = false; // defined inside its class's body
    bool local = false;   // seen only in its file: anonymous namespace, static, lambda, macro
    std::vector<std::string> params;
    std::vector<Span> defaults; // each parameter's default argument, or an empty span
    Span body;
    int outer = -1; // for a lambda: the function whose body holds it
    bool macro = false;
};

struct ClassBody {
    // Where a class's members are written, used to read a table's row type. A name may have
    // several bodies, one per file or scope.
    std::size_t file;
    Span body;
};

// Where a variable gets its value.
struct Assignment {
    // Value is "x = e". Braced is one braced or parenthesised initializer: "T x{e}", "T x(e)" or
    // "x = {e}". Appended is "x += e", Array is "x[...] = {...}", and RangeOf is the variable of a
    // range-for.
    enum Kind { Value, Braced, Appended, Array, RangeOf } kind;
    std::size_t file;
    Span span;        // the value, the braces' inside, or the range walked
    std::size_t name; // the variable's token, where it is declared or set
    int binding = -1; // RangeOf: the place among a structured binding's names
};

bool isKeyword(const std::string& w) {
    // Words that may stand before "(" or where a name would; callers check them so they are not
    // taken for a variable, a parameter or a type.
    static const std::set<std::string> words = {
        "return",   "case",    "else",     "throw",   "co_return", "co_yield", "do",
        "goto",     "new",     "delete",   "sizeof",  "typeid",    "alignof",  "decltype",
        "if",       "while",   "for",      "switch",  "catch",     "noexcept", "static_assert",
        "not",      "and",     "or",       "using",   "namespace", "operator", "requires",
        "co_await", "typedef", "template", "typename"};
    return words.count(w) > 0;
}

class Scanner {
  public:
    // The order matters. All files are tokenised and bracket-paired before any is walked, and
    // lambdas are searched only after every named function and macro exists. byName_ is built once
    // lambdas are added. markInnermost needs every body, and findLocalClasses and indexFileScope
    // read the innermost marks it leaves.
    explicit Scanner(const std::vector<SourceFile>& sources) {
        for (const SourceFile& s : sources)
            files_.push_back(read(s));
        for (std::size_t fi = 0; fi < files_.size(); ++fi) {
            walk(fi, {0, files_[fi].t.size()}, "", false);
            readMacros(fi);
        }
        // The count is fixed before lambdas are appended, so only functions found by walk and
        // readMacros are searched. A lambda written inside a lambda is not found.
        const std::size_t named = functions_.size();
        for (std::size_t k = 0; k < named; ++k)
            findLambdas(static_cast<int>(k));
        for (std::size_t k = 0; k < functions_.size(); ++k)
            byName_[functions_[k].name].push_back(static_cast<int>(k));
        markInnermost();
        findLocalClasses();
        indexFileScope();
    }

    std::vector<SoundKeyUse> run() {
        // Each pass may find a new function that passes a key on, or a new member played
        // whole; the keys are all found once a pass finds nothing new.
        for (int pass = 0; pass < 50; ++pass) {
            // Each pass rescans every call with the sinks and sound members known so far. Uses
            // found in earlier passes stay in uses_, and the 50 passes cap a long chain of
            // functions passing a key on.
            changed_ = false;
            for (std::size_t fi = 0; fi < files_.size(); ++fi)
                scanFile(fi);
            scanMemberDefaults();
            if (!changed_) break;
        }
        // uses_ is a set, so each use comes once, in the set's order.
        return {uses_.begin(), uses_.end()};
    }

  private:
    // ---- Reading -----------------------------------------------------------------------

    static File read(const SourceFile& s) {
        File f;
        f.path = s.path;
        f.t = tokenize(s.text);
        const std::size_t n = f.t.size();
        // Every per-token array is sized to the token count: no partner, no directive, no
        // function, and an empty span.
        f.match.assign(n, none);
        f.inDirective.assign(n, false);
        f.innermost.assign(n, -1);
        f.directiveSpan.assign(n, Span{});
        for (const Directive& d : directives(f.t))
            for (std::size_t k = d.begin; k < d.end; ++k) {
                // Each token of a directive line is marked and given the whole line's span, which
                // expressionEnd uses to stop at the line's end.
                f.inDirective[k] = true;
                f.directiveSpan[k] = {d.begin, d.end};
            }
        // Brackets pair within the code, and within each directive on its own.
        std::vector<std::size_t> code, line;
        for (std::size_t k = 0; k < n; ++k) {
            // A new directive begins where a directive token follows code or starts a line. Its
            // bracket stack starts empty, so brackets never pair across directives or between a
            // directive and the code.
            if (k > 0 && f.inDirective[k] && (!f.inDirective[k - 1] || f.t[k].startsLine))
                line.clear();
            std::vector<std::size_t>& open = f.inDirective[k] ? line : code;
            const std::string& x = f.t[k].text;
            if (f.t[k].kind != TokenKind::Punctuator) continue;
            if (x == "(" || x == "[" || x == "{") {
                open.push_back(k);
            } else if (x == ")" || x == "]" || x == "}") {
                const char want = x == ")" ? '(' : x == "]" ? '[' : '{';
                // Example: in "( [ )" the "[" has no partner and is dropped, and ")" pairs with
                // "(". A closer with nothing left to pair keeps no match.
                while (!open.empty() && f.t[open.back()].text[0] != want)
                    open.pop_back(); // an unpaired opener (a macro's half) is dropped
                if (open.empty()) continue;
                // Partners are stored both ways, so closer and rowInside can step from either end.
                f.match[k] = open.back();
                f.match[open.back()] = k;
                open.pop_back();
            }
        }
        return f;
    }

    const std::string& text(std::size_t fi, std::size_t k) const {
        static const std::string nothing;
        // Past the last token the text is empty, so a lookahead beyond the file compares unequal
        // to any word or punctuator.
        return k < files_[fi].t.size() ? files_[fi].t[k].text : nothing;
    }
    bool is(std::size_t fi, std::size_t k, const char* x) const { return text(fi, k) == x; }
    bool identifier(std::size_t fi, std::size_t k) const {
        return k < files_[fi].t.size() && files_[fi].t[k].kind == TokenKind::Identifier;
    }
    // The bracket closing the one at k, or none.
    std::size_t closer(std::size_t fi, std::size_t k) const {
        const File& f = files_[fi];
        // Only an opener yields its closer. For a closer, whose match lies before it, none is
        // returned.
        if (k >= f.t.size() || f.match[k] == none || f.match[k] < k) return none;
        return f.match[k];
    }
    bool opens(std::size_t fi, std::size_t k) const {
        const std::string& x = text(fi, k);
        return (x == "(" || x == "[" || x == "{") && closer(fi, k) != none;
    }

    // The places of the tokens at the top of a span: brackets are stepped over whole.
    std::vector<std::size_t> topLevel(std::size_t fi, Span s) const {
        std::vector<std::size_t> at;
        for (std::size_t k = s.begin; k < s.end; ++k) {
            at.push_back(k);
            // Example: for "f ( a , b ) + c" the places are f, (, + and c. An opening bracket is
            // listed, while its inside and its closer are stepped over.
            if (opens(fi, k)) k = closer(fi, k);
        }
        return at;
    }

    // A span cut at its top-level commas; angle brackets count as brackets when asked
    // (the parameters of a declaration: std::map<int, int> m).
    std::vector<Span> items(std::size_t fi, Span s, bool angles = false) const {
        std::vector<Span> out;
        std::size_t start = s.begin;
        int angle = 0;
        for (std::size_t k : topLevel(fi, s)) {
            const std::string& x = text(fi, k);
            // Angles are counted only on top-level tokens, so a "<" inside parentheses is never
            // taken for one. A ">>" closes two levels but never drops the depth below zero.
            if (angles && x == "<") ++angle;
            if (angles && x == ">" && angle > 0) --angle;
            if (angles && x == ">>") angle = std::max(0, angle - 2);
            if (x == "," && angle == 0) {
                out.push_back({start, k});
                start = k + 1;
            }
        }
        // Example: "a, b" gives [a] and [b], and an empty span gives no item. "a," gives [a] and
        // an empty item, which keeps places aligned with what is written.
        if (start < s.end || !out.empty()) out.push_back({start, s.end});
        return out;
    }

    // ---- Declarations ------------------------------------------------------------------

    enum class Kind { Namespace, Class, Function, Initializer, Other };
    struct Declaration {
        Kind kind = Kind::Other;
        bool anonymous = false, isStatic = false;
        std::string name, qualifier;
        std::size_t nameAt = none;
        Span params;
    };

    // The parameter list of a function declared in [b, e), if it is one: the last
    // parenthesis after a name and followed only by what may follow a function's
    // parameters (const, noexcept, override, a trailing return type, a constructor's
    // initializers).
    std::optional<std::size_t> parameterList(std::size_t fi, const std::vector<std::size_t>& top,
                                             bool& initializers) const {
        static const std::set<std::string> notAName = {
            "__attribute__", "alignas", "decltype",      "noexcept",   "throw", "requires",
            "sizeof",        "alignof", "static_assert", "__declspec", "if",    "while",
            "for",           "switch",  "catch"};
        static const std::set<std::string> after = {"const", "volatile", "noexcept", "override",
                                                    "final", "mutable",  "&",        "&&",
                                                    "throw", "try",      "[",        "->"};
        // Walks the top-level tokens from the end, so the last fitting parenthesis wins. In "int
        // f(int a) const", the "(" follows the name f and only "const" follows its closer.
        for (std::size_t n = top.size(); n-- > 1;) {
            const std::size_t k = top[n];
            if (!is(fi, k, "(") || closer(fi, k) == none) continue;
            const std::size_t before = top[n - 1];
            if (!identifier(fi, before) || notAName.count(text(fi, before))) continue;
            bool fits = true;
            // Reset for each candidate, so the caller sees the flag of the list that is returned.
            // Tokens after ":" are not checked.
            initializers = false;
            for (std::size_t m = n + 1; m < top.size() && fits && !initializers; ++m) {
                const std::string& x = text(fi, top[m]);
                if (x == "->") break; // a trailing return type: anything may follow
                if (x == ":")
                    initializers = true;
                else if (!after.count(x) && !(x == "(" && is(fi, top[m - 1], "noexcept")))
                    fits = false;
            }
            if (fits) return k;
        }
        return std::nullopt;
    }

    Declaration classify(std::size_t fi, Span s) const {
        std::vector<std::size_t> top;
        for (std::size_t k : topLevel(fi, s))
            if (!files_[fi].inDirective[k]) top.push_back(k);
        Declaration d;
        // An empty declaration, as between two ";", is Other.
        if (top.empty()) return d;
        std::vector<std::string> words;
        for (std::size_t k : top)
            words.push_back(text(fi, k));
        const auto has = [&words](const char* w) {
            return std::find(words.begin(), words.end(), w) != words.end();
        };
        if (has("namespace")) {
            d.kind = Kind::Namespace;
            // "namespace {" names nothing, so its last word is "namespace" itself; walk then marks
            // the body's functions as local.
            d.anonymous = words.back() == "namespace";
            return d;
        }
        // 'extern "C" {' is walked as a namespace, so the functions inside it are read.
        if (words.front() == "extern" && words.size() == 2) {
            d.kind = Kind::Namespace;
            return d;
        }
        // An enum is Other, and its body is not walked.
        if (has("enum")) return d;
        bool initializers = false;
        const auto params = parameterList(fi, top, initializers);
        if (!params && (has("class") || has("struct") || has("union")) && !has("=")) {
            d.kind = Kind::Class;
            // The last class keyword wins, so "template <class T> struct Row" gives Row. A class
            // with no name keeps an empty name.
            for (std::size_t n = 0; n + 1 < top.size(); ++n) {
                const std::string& w = words[n];
                if ((w == "class" || w == "struct" || w == "union") && identifier(fi, top[n + 1]) &&
                    words[n + 1] != "final" && words[n + 1] != "alignas")
                    d.name = words[n + 1];
            }
            return d;
        }
        if (params && !has("=")) {
            // In a constructor's initializers, braces after a member's name are its value.
            if (initializers && (identifier(fi, top.back()) || words.back() == ">")) {
                d.kind = Kind::Initializer;
                return d;
            }
            d.kind = Kind::Function;
            const std::size_t nameAt = *params - 1;
            d.nameAt = nameAt;
            d.name = text(fi, nameAt);
            // Only the nearest qualifier is kept: "ns::Cls::f" has owner Cls.
            if (nameAt >= 2 && is(fi, nameAt - 1, "::")) d.qualifier = text(fi, nameAt - 2);
            d.isStatic = has("static");
            d.params = {*params + 1, closer(fi, *params)};
            return d;
        }
        return d;
    }

    // The parameters' names and default arguments, as the declaration writes them.
    void readParameters(std::size_t fi, Span list, Function& fn) const {
        // Parameters are cut at top-level commas with angles counted, so "std::map<int, int> m" is
        // one parameter. Each parameter adds a name (empty when none is found) and a default span,
        // so places match a call's arguments.
        for (Span p : items(fi, list, true)) {
            std::size_t end = p.end;
            Span byDefault{};
            for (std::size_t k : topLevel(fi, p))
                if (is(fi, k, "=")) {
                    end = k;
                    byDefault = {k + 1, p.end};
                    break;
                }
            std::string name;
            if (end > p.begin + 1) {
                std::size_t last = end - 1;
                // An array parameter such as "int values[3]" takes the name before its brackets.
                if (is(fi, last, "]") && files_[fi].match[last] != none)
                    last = files_[fi].match[last] - 1;
                if (identifier(fi, last) && !isKeyword(text(fi, last))) name = text(fi, last);
            } else if (end == p.begin + 1 && fn.macro && identifier(fi, p.begin)) {
                name = text(fi, p.begin);
            }
            fn.params.push_back(name);
            fn.defaults.push_back(byDefault);
        }
    }

    // Reads the declarations of a namespace's or a class's body: functions with their
    // bodies, classes with theirs, and, in a class, the names of its member functions.
    void walk(std::size_t fi, Span s, const std::string& owner, bool local) {
        const File& f = files_[fi];
        std::size_t start = s.begin;
        // The tokens since the last ";" or body are the declaration that a "{" belongs to.
        // Parentheses and square brackets are stepped over whole, so braces inside them, such as a
        // lambda in a call or a default argument, never open a body here.
        for (std::size_t k = s.begin; k < s.end;) {
            const std::string& x = f.t[k].text;
            if (f.inDirective[k]) {
                ++k;
                continue;
            }
            if (x == ";") {
                declare(fi, {start, k}, owner);
                // Each ";" closes a declaration without a body, which declare reads for names and
                // defaults.
                start = ++k;
                continue;
            }
            if ((x == "(" || x == "[") && closer(fi, k) != none) {
                k = closer(fi, k) + 1;
                continue;
            }
            if (x != "{" || closer(fi, k) == none) {
                ++k;
                continue;
            }
            const std::size_t close = closer(fi, k);
            const Declaration d = classify(fi, {start, k});
            switch (d.kind) {
            case Kind::Namespace:
                // An anonymous namespace makes every function inside it, however deep, local to
                // its file.
                walk(fi, {k + 1, close}, "", local || d.anonymous);
                start = close + 1;
                break;
            case Kind::Class:
                if (!d.name.empty()) classes_[d.name].push_back({fi, {k + 1, close}});
                // Every class body is also kept by its closing brace. A table written "struct
                // {...} rows[] = {...}" finds its row type from the "}" before its name.
                anonymousClassAt_[{fi, close}] = Span{k + 1, close};
                // Members of a class with no name get the owner "?", so they still count as
                // defined in a class.
                walk(fi, {k + 1, close}, d.name.empty() ? "?" : d.name, local);
                start = close + 1; // what follows names variables of the class
                break;
            case Kind::Function: {
                Function fn;
                fn.file = fi;
                fn.name = d.name;
                fn.inClass = !owner.empty();
                fn.owner = fn.inClass ? owner : d.qualifier;
                // A static function at namespace scope is kept to its file; a static member
                // function is not local.
                fn.local = local || (d.isStatic && owner.empty());
                fn.body = {k + 1, close};
                readParameters(fi, d.params, fn);
                // The name token is recorded so that scanFile does not take a definition's "name("
                // for a call.
                declaredAt_.insert({fi, d.nameAt});
                if (fn.inClass) classMembers_[owner].insert(fn.name);
                functions_.push_back(std::move(fn));
                start = close + 1;
                break;
            }
            case Kind::Initializer:
            case Kind::Other:
                // Initializer and Other leave start where it is, so the braces become part of a
                // longer declaration, such as "x = {...};", which ends at its ";".
                break;
            }
            // The walk resumes after the braces, whatever kind they were.
            k = close + 1;
        }
    }

    // A declaration without a body: a member function's name for its class, and default
    // arguments, which the callers of the function take when they leave them out.
    void declare(std::size_t fi, Span s, const std::string& owner) {
        const Declaration d = classify(fi, s);
        // Only functions are recorded. A declaration's defaults are stored by name and place; a
        // later declaration for the same name and place replaces an earlier one, whichever
        // overload it belongs to.
        if (d.kind != Kind::Function) return;
        declaredAt_.insert({fi, d.nameAt});
        if (!owner.empty()) classMembers_[owner].insert(d.name);
        Function fn;
        fn.file = fi;
        readParameters(fi, d.params, fn);
        for (std::size_t n = 0; n < fn.defaults.size(); ++n)
            if (!fn.defaults[n].empty()) declaredDefaults_[d.name][n] = {fi, fn.defaults[n]};
    }

    // "#define NAME(a, b) ..." is a function whose body is the rest of its line;
    // "#define NAME ..." a constant of its file.
    void readMacros(std::size_t fi) {
        const File& f = files_[fi];
        for (const Directive& d : directives(f.t)) {
            // d.begin is the "#", the next token "define", the next the name; lines shorter than
            // that are skipped.
            if (d.end - d.begin < 3 || text(fi, d.begin + 1) != "define" ||
                !identifier(fi, d.begin + 2))
                continue;
            const std::size_t name = d.begin + 2;
            const std::size_t next = name + 1;
            // As the preprocessor reads it, a macro takes parameters only when "(" touches its
            // name. "#define F(a) a" is a function, and "#define N (3)" is a constant whose value
            // is "(3)".
            if (next < d.end && is(fi, next, "(") &&
                f.t[next].offset == f.t[name].offset + f.t[name].text.size() &&
                closer(fi, next) != none && closer(fi, next) < d.end) {
                Function fn;
                fn.file = fi;
                fn.name = text(fi, name);
                fn.macro = true;
                fn.body = {closer(fi, next) + 1, d.end};
                readParameters(fi, {next + 1, closer(fi, next)}, fn);
                functions_.push_back(std::move(fn));
            } else {
                // A constant is known only in its own file, so it is keyed by file and name.
                macroConstants_[{fi, text(fi, name)}] = Span{next, d.end};
            }
        }
    }

    // "auto name = [...](...) {...}" in a function's body: a function of its own.
    void findLambdas(int outer) {
        // A copy, not a reference: the push_back below may move functions_, and a reference would
        // then point at freed storage.
        const Function host = functions_[outer];
        if (host.macro) return;
        const std::size_t fi = host.file;
        // Matches "name = [" anywhere in the body; the capture's bracket must have a partner.
        for (std::size_t k = host.body.begin; k + 2 < host.body.end; ++k) {
            if (!identifier(fi, k) || !is(fi, k + 1, "=") || !is(fi, k + 2, "[")) continue;
            std::size_t m = closer(fi, k + 2);
            if (m == none) continue;
            Function fn;
            fn.file = fi;
            fn.name = text(fi, k);
            fn.local = true;
            fn.outer = outer;
            ++m;
            // Parameters are read only where "(" follows the capture, so "[] { ... }" has none.
            if (is(fi, m, "(") && closer(fi, m) != none) {
                readParameters(fi, {m + 1, closer(fi, m)}, fn);
                m = closer(fi, m) + 1;
            }
            // Steps over whatever stands between the parameters and the body, such as mutable or a
            // return type, with brackets taken whole. Reaching ";" or the end of the host's body
            // means no lambda body follows.
            while (m < host.body.end && !is(fi, m, "{") && !is(fi, m, ";"))
                m = opens(fi, m) ? closer(fi, m) + 1 : m + 1;
            if (!is(fi, m, "{") || closer(fi, m) == none) continue;
            fn.body = {m + 1, closer(fi, m)};
            functions_.push_back(std::move(fn));
        }
    }

    void markInnermost() {
        std::vector<int> order(functions_.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = static_cast<int>(k);
        // The larger bodies first, so that the bodies inside them mark their own tokens.
        std::sort(order.begin(), order.end(), [this](int a, int b) {
            const Span& x = functions_[a].body;
            const Span& y = functions_[b].body;
            return x.end - x.begin > y.end - y.begin;
        });
        // Bodies are marked largest first, so a lambda's tokens are overwritten after its host
        // marks them. Each token is left with the function whose body holds it most tightly.
        for (int k : order) {
            const Function& fn = functions_[k];
            for (std::size_t t = fn.body.begin; t < fn.body.end; ++t)
                files_[fn.file].innermost[t] = k;
        }
    }

    // A class defined inside a function: "struct Band {...}", or one without a name that
    // gives a table its rows, "static constexpr struct {...} rows[] = {...}".
    void findLocalClasses() {
        for (std::size_t fi = 0; fi < files_.size(); ++fi)
            for (std::size_t k = 1; k + 1 < files_[fi].t.size(); ++k) {
                const std::string& x = text(fi, k);
                // Only classes inside function bodies are read here, since walk read namespace and
                // class scopes. The enum check skips "enum class" and "enum struct".
                if (files_[fi].innermost[k] == -1 || is(fi, k - 1, "enum") ||
                    (x != "struct" && x != "class" && x != "union"))
                    continue;
                std::size_t m = k + 1;
                std::string name;
                if (identifier(fi, m) && text(fi, m) != "final") name = text(fi, m++);
                if (is(fi, m, "final")) ++m;
                // A base list after ":" is skipped up to the body or to a ";", and a class with no
                // body is then passed over.
                if (is(fi, m, ":"))
                    while (m < files_[fi].t.size() && !is(fi, m, "{") && !is(fi, m, ";"))
                        ++m;
                if (!is(fi, m, "{") || closer(fi, m) == none) continue;
                const Span body{m + 1, closer(fi, m)};
                // A named local class also joins classes_, so a table inside a function finds its
                // row type by name.
                if (!name.empty()) classes_[name].push_back({fi, body});
                anonymousClassAt_[{fi, closer(fi, m)}] = body;
            }
    }

    // Where each name is set outside every function: constants of a file or of all.
    void indexFileScope() {
        // Every identifier outside bodies and directives is listed, uses as well as declarations.
        // lookup later keeps only those where assignmentAt finds a value.
        for (std::size_t fi = 0; fi < files_.size(); ++fi)
            for (std::size_t k = 0; k < files_[fi].t.size(); ++k)
                if (identifier(fi, k) && files_[fi].innermost[k] == -1 &&
                    !files_[fi].inDirective[k])
                    fileScopeNames_[text(fi, k)].push_back({fi, k});
    }

    // ---- Values ------------------------------------------------------------------------

    bool typeLike(std::size_t fi, std::size_t k) const {
        const std::string& x = text(fi, k);
        // A token showing that the next name is declared, as in "int x", "Row& r" or
        // "std::vector<Row> v". A keyword before a name, as in "return x", does not count.
        return (identifier(fi, k) && !isKeyword(x)) || x == ">" || x == "*" || x == "&" ||
               x == "&&";
    }

    // The end of an expression that starts at b: a top-level ";" or ",", or a bracket that
    // closes around it.
    std::size_t expressionEnd(std::size_t fi, std::size_t b) const {
        const File& f = files_[fi];
        // Inside a directive the expression stops at the end of its line; elsewhere it stops at
        // the end of the file.
        const std::size_t limit =
            b < f.t.size() && f.inDirective[b] ? f.directiveSpan[b].end : f.t.size();
        for (std::size_t k = b; k < limit; ++k) {
            const std::string& x = f.t[k].text;
            if (opens(fi, k)) {
                k = closer(fi, k);
                continue;
            }
            // Example: starting from f in "f(a, b), c;", the parentheses are stepped over and the
            // end is the comma before c.
            if (x == ";" || x == "," || x == ")" || x == "]" || x == "}") return k;
        }
        return limit;
    }

    bool inForHeader(std::size_t fi, std::size_t k) const {
        // The parenthesis around k, if it follows "for".
        const File& f = files_[fi];
        // Walks back to the bracket that holds k. Only a range-for header, with no ";" at its
        // level before k, gives true; a header such as "for (int i = 0; ...)" gives false.
        int depth = 0;
        for (std::size_t j = k; j-- > 0;) {
            if (f.t[j].text == ")" || f.t[j].text == "]" || f.t[j].text == "}") ++depth;
            if (f.t[j].text == "(" || f.t[j].text == "[" || f.t[j].text == "{") {
                if (depth == 0) return f.t[j].text == "(" && j > 0 && f.t[j - 1].text == "for";
                --depth;
            }
            if (depth == 0 && f.t[j].text == ";") return false;
        }
        return false;
    }

    // How the variable written at token k is set there, if it is.
    std::optional<Assignment> assignmentAt(std::size_t fi, std::size_t k) const {
        const std::string& prev = k > 0 ? text(fi, k - 1) : text(fi, none);
        // "obj.x", "p->x" and "ns::x" name a member or a qualified name, not the variable itself.
        if (prev == "." || prev == "->" || prev == "::") return std::nullopt;
        const std::string& next = text(fi, k + 1);
        const bool declared = k > 0 && typeLike(fi, k - 1);
        // "x = e" counts whether or not x is declared there, so later reassignments are values
        // too, while "==" is a comparison. A value that is a single brace group is Braced.
        if (next == "=" && !is(fi, k + 2, "=")) {
            const Span value{k + 2, expressionEnd(fi, k + 2)};
            if (is(fi, value.begin, "{") && closer(fi, value.begin) == value.end - 1)
                return Assignment{Assignment::Braced, fi, {value.begin + 1, value.end - 1}, k};
            return Assignment{Assignment::Value, fi, value, k};
        }
        if (next == "+=")
            return Assignment{Assignment::Appended, fi, {k + 2, expressionEnd(fi, k + 2)}, k};
        if (next == "{" && declared && closer(fi, k + 1) != none)
            return Assignment{Assignment::Braced, fi, {k + 2, closer(fi, k + 1)}, k};
        // "T x(e)" counts only inside a function body, since at file scope it reads as a function
        // declaration.
        if (next == "(" && declared && files_[fi].innermost[k] != -1 && closer(fi, k + 1) != none)
            return Assignment{Assignment::Braced, fi, {k + 2, closer(fi, k + 1)}, k};
        // "x[...] = {...}" and "x[] {...}" give an array; any other indexing is a read.
        if (next == "[" && closer(fi, k + 1) != none) {
            std::size_t m = closer(fi, k + 1) + 1;
            if (is(fi, m, "=")) ++m;
            if (is(fi, m, "{") && closer(fi, m) != none)
                return Assignment{Assignment::Array, fi, {m + 1, closer(fi, m)}, k};
            return std::nullopt;
        }
        if (next == ":" && inForHeader(fi, k))
            return Assignment{Assignment::RangeOf, fi, {k + 2, expressionEnd(fi, k + 2)}, k};
        // A name among a structured binding's: for (auto& [name, sound] : rows)
        if (prev == "[" || prev == ",") {
            // Example: at sound in "for (auto& [name, sound] : rows)", one comma stands before it,
            // so the place is 1 and the range is "rows".
            std::size_t open = k;
            while (open > 0 && !is(fi, open, "["))
                --open;
            const std::size_t close = closer(fi, open);
            if (close != none && is(fi, close + 1, ":") && inForHeader(fi, close + 1)) {
                int place = 0;
                for (std::size_t j = open + 1; j < k; ++j)
                    place += is(fi, j, ",");
                return Assignment{
                    Assignment::RangeOf, fi, {close + 2, expressionEnd(fi, close + 2)}, k, place};
            }
        }
        return std::nullopt;
    }

    std::vector<Assignment> assignmentsIn(std::size_t fi, Span s, const std::string& name,
                                          int function) const {
        std::vector<Assignment> found;
        // Only tokens whose innermost function is this one are read, so a lambda's own variables
        // are not taken for its host's.
        for (std::size_t k = s.begin; k < s.end; ++k)
            if (files_[fi].innermost[k] == function && identifier(fi, k) && text(fi, k) == name)
                if (auto a = assignmentAt(fi, k)) found.push_back(*a);
        return found;
    }

    // Where a name used at token `at` gets its value: the parameter of the function
    // around it (or of the one around a lambda), a variable set in that function, a
    // constant or macro of the file, a constant of any file.
    struct Lookup {
        int function = -1, param = -1;
        std::vector<Assignment> assignments;
    };
    Lookup lookup(std::size_t fi, std::size_t at, const std::string& name) const {
        Lookup l;
        // Searches from the innermost function outward through each lambda's host. A parameter
        // with the name wins at once, and a macro ends the search after its parameters. Otherwise
        // the first function with assignments to the name gives all of them.
        for (int fn = files_[fi].innermost[at]; fn != -1; fn = functions_[fn].outer) {
            const Function& f = functions_[fn];
            for (std::size_t p = 0; p < f.params.size(); ++p)
                if (f.params[p] == name) {
                    l.function = fn;
                    l.param = static_cast<int>(p);
                    return l;
                }
            if (f.macro) break;
            l.assignments = assignmentsIn(fi, f.body, name, fn);
            if (!l.assignments.empty()) return l;
        }
        // A macro constant of the same file is read as a Value spanning the rest of its line.
        const auto macro = macroConstants_.find({fi, name});
        if (macro != macroConstants_.end()) {
            l.assignments.push_back({Assignment::Value, fi, macro->second, macro->second.begin});
            return l;
        }
        const auto named = fileScopeNames_.find(name);
        if (named == fileScopeNames_.end()) return l;
        // Names set in this file come first; another file's are taken only when this file sets
        // none. A constant set at file scope both here and elsewhere reads here as this file's
        // value alone.
        for (bool own : {true, false}) {
            for (const auto& [file, k] : named->second)
                if ((file == fi) == own)
                    if (auto a = assignmentAt(file, k)) l.assignments.push_back(*a);
            if (!l.assignments.empty()) return l;
        }
        return l;
    }

    Patterns valueOf(const Assignment& a, int depth) {
        switch (a.kind) {
        case Assignment::Value:
            return eval(a.file, a.span, depth + 1);
        case Assignment::Braced: {
            // "T x{a, b}" holds a value built from several parts, which the scan does not follow.
            const std::vector<Span> parts = items(a.file, a.span);
            return parts.size() == 1 ? eval(a.file, parts[0], depth + 1) : Patterns::unknown();
        }
        case Assignment::Appended:
            // What x held before is not followed: 'key += "_hit"' gives an unknown followed by
            // "_hit", which reached reports as an ending.
            return Patterns::unknown().then(eval(a.file, a.span, depth + 1));
        case Assignment::RangeOf: {
            Patterns all;
            // A loop variable takes every row of its range, or, with a binding, the item at its
            // place in each row.
            const auto rows = rangeRows(a.file, a.span);
            if (!rows) return Patterns::unknown();
            for (Span row : rows->rows)
                all.add(a.binding < 0 ? eval(a.file, row, depth + 1)
                                      : rowItem(a.file, row, a.binding, depth));
            return all;
        }
        case Assignment::Array:
            // An array is read row by row through tableOf, never whole.
            break;
        }
        return Patterns::unknown();
    }

    Patterns variable(std::size_t fi, std::size_t at, const std::string& name, int depth) {
        const Lookup l = lookup(fi, at, name);
        // A parameter stays a Param piece, and bind puts each call's argument in its place.
        if (l.param >= 0) return Patterns(Pattern{Piece{Piece::Param, "", l.function, l.param}});
        if (l.assignments.empty()) return Patterns::unknown();
        Patterns all;
        for (const Assignment& a : l.assignments) {
            const auto key = std::make_pair(a.file, a.name);
            // A value that refers back to itself gives unknown for the inner reference: 'x = x +
            // "a"' yields an unknown followed by "a".
            if (!visiting_.insert(key).second) {
                all.add(Patterns::unknown());
                continue;
            }
            all.add(valueOf(a, depth));
            // The mark is removed once the value is read, so the same assignment can be read again
            // along another path.
            visiting_.erase(key);
        }
        return all;
    }

    // A table of the code: the rows (or keys) of an array or a braced list, and the names
    // of its row type's members in order, when the scan finds that type.
    struct Table {
        std::size_t file;
        std::vector<Span> rows;
        std::vector<std::string> columns;
    };

    std::vector<std::string> columnsOf(std::size_t fi, Span body) const {
        static const std::set<std::string> skipped = {"using", "typedef",  "static",       "friend",
                                                      "enum",  "template", "static_assert"};
        std::vector<std::string> columns;
        std::size_t start = body.begin;
        const auto member = [&](Span s) {
            std::vector<std::size_t> top = topLevel(fi, s);
            // Access labels such as "public:" are stripped before the member is read.
            while (top.size() >= 2 && is(fi, top[1], ":") &&
                   (is(fi, top[0], "public") || is(fi, top[0], "private") ||
                    is(fi, top[0], "protected")))
                top.erase(top.begin(), top.begin() + 2);
            // Type aliases, static members, friends, nested enums, templates and static_asserts
            // are not columns. A declaration holding "(" is a function and is not a column either.
            if (top.empty() || skipped.count(text(fi, top[0]))) return;
            for (std::size_t k : top)
                if (is(fi, k, "(")) return; // a function
            bool first = true;
            // Each declarator's name is the last identifier before "=", "{", "[" or a bit-field's
            // ":", so "int a, b = 2;" gives a and b. Keywords are passed over only in the first
            // declarator, where the type is written.
            for (Span d : items(fi, {top[0], s.end}, true)) {
                std::string name;
                for (std::size_t k : topLevel(fi, d)) {
                    const std::string& x = text(fi, k);
                    if (x == "=" || x == "{" || x == "[" || x == ":") break;
                    if (identifier(fi, k) && (!first || !isKeyword(x))) name = x;
                }
                if (!name.empty()) columns.push_back(name);
                first = false;
            }
        };
        for (std::size_t k : topLevel(fi, body)) {
            if (is(fi, k, ";")) {
                member({start, k});
                start = k + 1;
            } else if (is(fi, k, "{") && k > start &&
                       (is(fi, k - 1, ")") || is(fi, k - 1, "const") || is(fi, k - 1, "override") ||
                        is(fi, k - 1, "noexcept"))) {
                // A "{" after ")", const, override or noexcept opens a member function's body,
                // which is stepped over and holds no column.
                start = closer(fi, k) + 1; // a member function's body
            }
        }
        // Example: 'struct Row { int code; std::string sound = "x"; void f(); };' gives the
        // columns code and sound, in the order positional rows give them.
        return columns;
    }

    std::optional<Table> tableOf(std::size_t fi, std::size_t at, const std::string& name) const {
        const Lookup l = lookup(fi, at, name);
        for (const Assignment& a : l.assignments) {
            // The first array or braced value found for the name gives the table; a plain Value is
            // passed over.
            if (a.kind != Assignment::Array && a.kind != Assignment::Braced) continue;
            Table table{a.file, items(a.file, a.span), {}};
            // std::array's extra braces: {{ ... }}
            if (a.kind == Assignment::Braced && table.rows.size() == 1 &&
                is(a.file, table.rows[0].begin, "{") &&
                closer(a.file, table.rows[0].begin) == table.rows[0].end - 1)
                table.rows = items(a.file, {table.rows[0].begin + 1, table.rows[0].end - 1});
            // The row type: the class just before the name, named or written in place.
            const std::size_t type = a.name - 1;
            // A "}" just before the name closes a class written in place. A type named before the
            // name is looked up by name, preferring a body in the same file and otherwise taking
            // the first one recorded. A type ending in ">" gives no columns.
            if (is(a.file, type, "}") && files_[a.file].match[type] != none) {
                const auto body = anonymousClassAt_.find({a.file, type});
                if (body != anonymousClassAt_.end())
                    table.columns = columnsOf(a.file, body->second);
            } else if (identifier(a.file, type)) {
                const auto named = classes_.find(text(a.file, type));
                if (named != classes_.end()) {
                    const ClassBody* body = &named->second.front();
                    for (const ClassBody& c : named->second)
                        if (c.file == a.file) body = &c;
                    table.columns = columnsOf(body->file, body->body);
                }
            }
            return table;
        }
        return std::nullopt;
    }

    std::optional<Table> rangeRows(std::size_t fi, Span range) const {
        // A single name walks that name's table, and a braced list written in the loop itself
        // gives its items with no columns. Anything else, such as a call, gives no table.
        if (range.end == range.begin + 1 && identifier(fi, range.begin))
            return tableOf(fi, range.begin, text(fi, range.begin));
        if (is(fi, range.begin, "{") && closer(fi, range.begin) == range.end - 1)
            return Table{fi, items(fi, {range.begin + 1, range.end - 1}), {}};
        return std::nullopt;
    }

    // The inside of a row written {a, b} or Row{a, b}.
    std::optional<Span> rowInside(std::size_t fi, Span row) const {
        if (row.empty() || !is(fi, row.end - 1, "}")) return std::nullopt;
        const std::size_t open = files_[fi].match[row.end - 1];
        // The opening brace must lie inside the row, so "{a, b}" and "Row{a, b}" give their
        // inside, and "Row(a, b)" or a plain value gives nothing.
        if (open == none || open < row.begin) return std::nullopt;
        return Span{open + 1, row.end - 1};
    }

    Patterns rowItem(std::size_t fi, Span row, int place, int depth) {
        const auto inside = rowInside(fi, row);
        if (!inside) return Patterns::unknown();
        const std::vector<Span> parts = items(fi, *inside);
        // A place past the row's items, as in a short row, is unknown.
        if (place < 0 || static_cast<std::size_t>(place) >= parts.size())
            return Patterns::unknown();
        return eval(fi, parts[place], depth + 1);
    }

    Patterns column(const Table& table, const std::string& member, int depth) {
        Patterns all;
        // Example: with columns code and sound, the row {2, "ban2"} gives sound by its place, 1,
        // so "ban2".
        const auto at = std::find(table.columns.begin(), table.columns.end(), member);
        for (Span row : table.rows) {
            const auto inside = rowInside(table.file, row);
            if (!inside) {
                all.add(Patterns::unknown());
                continue;
            }
            // A row that names its members ({.code = 2, .sound = "ban2"}) gives the member
            // by its name, or leaves it at its default.
            bool designated = false, found = false;
            for (Span part : items(table.file, *inside)) {
                if (!is(table.file, part.begin, ".")) continue;
                designated = true;
                if (text(table.file, part.begin + 1) == member &&
                    is(table.file, part.begin + 2, "=")) {
                    all.add(eval(table.file, {part.begin + 3, part.end}, depth + 1));
                    found = true;
                }
            }
            if (found) continue;
            // A row that names other members leaves this one at its default, which is not
            // followed; the same holds for a member the columns do not list.
            if (designated || at == table.columns.end()) {
                all.add(Patterns::unknown());
                continue;
            }
            all.add(rowItem(table.file, row, static_cast<int>(at - table.columns.begin()), depth));
        }
        return all;
    }

    // ---- Functions ---------------------------------------------------------------------

    std::string classAround(std::size_t fi, std::size_t at) const {
        // Returns the class of the function around the token, or of a lambda's host, where its
        // owner names a known class; outside one it is empty.
        for (int fn = files_[fi].innermost[at]; fn != -1; fn = functions_[fn].outer)
            if (!functions_[fn].owner.empty() && isClass(functions_[fn].owner))
                return functions_[fn].owner;
        return {};
    }
    bool isClass(const std::string& name) const {
        return classes_.count(name) > 0 || classMembers_.count(name) > 0;
    }
    bool isMember(const Function& fn) const {
        // A function defined in a class, or qualified by a class name (Cls::f), is a member.
        // "ns::f" stays free, because ns is not a class.
        return fn.inClass || (!fn.owner.empty() && isClass(fn.owner));
    }

    // The functions a call at token `at` may reach: a member's call its class's members
    // of that name; a plain call inside a member function the class's own first; else the
    // file's own functions of that name, or those every file sees.
    std::vector<int> resolve(std::size_t fi, std::size_t at, const std::string& name,
                             bool memberCall) const {
        std::vector<int> found;
        const auto named = byName_.find(name);
        if (named == byName_.end()) return found;
        // The object's type is not known, so a member call may reach every member function of that
        // name in any class.
        if (memberCall) {
            for (int k : named->second)
                if (isMember(functions_[k])) found.push_back(k);
            return found;
        }
        const std::string cls = classAround(fi, at);
        const auto members = classMembers_.find(cls);
        // Inside a member function, a plain call to a name that its class declares reaches only
        // that class's members.
        if (!cls.empty() && members != classMembers_.end() && members->second.count(name)) {
            for (int k : named->second)
                if (isMember(functions_[k]) && functions_[k].owner == cls) found.push_back(k);
            return found;
        }
        // Otherwise this file's free functions come first. Only when there are none does the call
        // reach every other free function not local to its file; with a free play in two files, a
        // call in one of them reaches only its own.
        for (int k : named->second)
            if (functions_[k].file == fi && !isMember(functions_[k])) found.push_back(k);
        if (!found.empty()) return found;
        for (int k : named->second)
            if (!isMember(functions_[k]) && !functions_[k].local) found.push_back(k);
        return found;
    }

    // What a function returns, its parameters left as they are.
    Patterns returns(int fn) {
        // The result depends only on the code, not on the sinks or sound members found, so the
        // cache holds across run's passes.
        const auto known = returned_.find(fn);
        if (known != returned_.end()) return known->second;
        // A function met again while its own returns are being read, directly or through a chain
        // of calls, gives unknown at that point.
        if (!returning_.insert(fn).second) return Patterns::unknown();
        const Function& f = functions_[fn];
        Patterns all;
        // A macro's whole body is its value.
        if (f.macro) {
            all = eval(f.file, f.body, 0);
        } else {
            // Only return statements whose innermost function is this one count, so a lambda's
            // returns are not mixed into its host's.
            for (std::size_t k = f.body.begin; k < f.body.end; ++k)
                if (is(f.file, k, "return") && files_[f.file].innermost[k] == fn)
                    all.add(eval(f.file, {k + 1, expressionEnd(f.file, k + 1)}, 0));
            // A function with no return read gives unknown, so callers never get an empty value.
            if (all.list().empty()) all = Patterns::unknown();
        }
        returning_.erase(fn);
        returned_[fn] = all;
        return all;
    }

    // The argument for parameter `place` of a call: written, or the default.
    std::optional<std::pair<std::size_t, Span>> argument(std::size_t fi,
                                                         const std::vector<Span>& args,
                                                         const std::string& name, int fn,
                                                         std::size_t place) const {
        // A written argument at that place wins. An empty or missing one falls to the definition's
        // default (read in the definition's file), then to a default written in a declaration of
        // that name. For "void play(const std::string& k, int v = 5)", the call play("x") finds 5
        // at place 1. playSound itself, with fn -1, uses only declared defaults.
        if (place < args.size() && !args[place].empty()) return std::make_pair(fi, args[place]);
        if (fn >= 0 && place < functions_[fn].defaults.size() &&
            !functions_[fn].defaults[place].empty())
            return std::make_pair(functions_[fn].file, functions_[fn].defaults[place]);
        const auto declared = declaredDefaults_.find(name);
        if (declared != declaredDefaults_.end()) {
            const auto d = declared->second.find(place);
            if (d != declared->second.end()) return d->second;
        }
        return std::nullopt;
    }

    // Puts the call's arguments in place of the function's parameters.
    Patterns bind(const Patterns& patterns, int fn, std::size_t fi, const std::vector<Span>& args,
                  int depth) {
        Patterns bound;
        for (const Pattern& p : patterns.list()) {
            // Each pattern is rebuilt from one empty pattern. Each parameter of this function
            // becomes the argument's patterns, evaluated where the argument is written, and every
            // other piece stays. 'std::string path(const std::string& n) { return "sfx/" + n; }'
            // returns "sfx/" then Param(path, 0), so path("hit") binds to "sfx/hit".
            Patterns row(Pattern{});
            for (const Piece& piece : p) {
                if (piece.kind != Piece::Param || piece.function != fn) {
                    row = row.then(Patterns(Pattern{piece}));
                    continue;
                }
                const auto arg = argument(fi, args, functions_[fn].name, fn, piece.index);
                row =
                    row.then(arg ? eval(arg->first, arg->second, depth + 1) : Patterns::unknown());
            }
            bound.add(row);
        }
        return bound;
    }

    Patterns call(std::size_t fi, std::size_t at, const std::string& name, bool memberCall,
                  Span argsSpan, int depth) {
        // Every function the call may reach adds its bound returns; a call that reaches none is
        // unknown.
        const std::vector<int> fns = resolve(fi, at, name, memberCall);
        if (fns.empty()) return Patterns::unknown();
        const std::vector<Span> args = items(fi, argsSpan);
        Patterns all;
        for (int fn : fns)
            all.add(bind(returns(fn), fn, fi, args, depth));
        return all;
    }

    // ---- Expressions -------------------------------------------------------------------

    // What an expression may hold; never nothing: what the scan cannot follow is unknown.
    Patterns eval(std::size_t fi, Span s, int depth) {
        Patterns p = evalSome(fi, s, depth);
        // Never empty, so a join through then never drops the rest of a key.
        return p.list().empty() ? Patterns::unknown() : p;
    }

    Patterns evalSome(std::size_t fi, Span s, int depth) {
        // Past 24 levels the value is unknown, which bounds the recursion.
        if (depth > 24) return Patterns::unknown();
        // Parentheses around the whole are stripped, so '(("x"))' reads as "x".
        while (!s.empty() && is(fi, s.begin, "(") && closer(fi, s.begin) == s.end - 1)
            s = {s.begin + 1, s.end - 1};
        if (s.empty()) return Patterns::unknown();
        const std::vector<std::size_t> top = topLevel(fi, s);
        // a ? x : y gives x and y.
        for (std::size_t n = 0; n < top.size(); ++n) {
            // The first top-level "?" is paired with its ":", skipping the ":" of nested ones. 'a
            // ? "x" : b ? "y" : "z"' gives "x" plus the value of the rest, which gives "y" and
            // "z". A "?" without its ":" is unknown.
            if (!is(fi, top[n], "?")) continue;
            int nested = 0;
            for (std::size_t m = n + 1; m < top.size(); ++m) {
                if (is(fi, top[m], "?")) ++nested;
                if (is(fi, top[m], ":") && nested-- == 0) {
                    Patterns both = eval(fi, {top[n] + 1, top[m]}, depth + 1);
                    both.add(eval(fi, {top[m] + 1, s.end}, depth + 1));
                    return both;
                }
            }
            return Patterns::unknown();
        }
        // x + y
        std::vector<Span> pieces;
        std::size_t start = s.begin;
        for (std::size_t n = 1; n < top.size(); ++n) {
            const std::size_t k = top[n];
            // The token before k is the previous top-level token, or its closer when that token
            // opened a bracket, so "f(x) + y" looks at the ")".
            const std::size_t last = opens(fi, top[n - 1]) ? closer(fi, top[n - 1]) : top[n - 1];
            const Token& before = files_[fi].t[last];
            // A "+" splits only after an operand: a word or literal that is not a punctuator or
            // keyword, or a closing bracket. A unary plus is therefore not a split.
            const bool operand =
                (before.kind != TokenKind::Punctuator && !isKeyword(before.text)) ||
                before.text == ")" || before.text == "]" || before.text == "}";
            if (is(fi, k, "+") && operand) {
                pieces.push_back({start, k});
                start = k + 1;
            }
        }
        // Example: '"sfx/" + name + ".wav"' gives three pieces joined in order. Other operators
        // are not split; operand reads such an expression as unknown.
        if (!pieces.empty()) {
            pieces.push_back({start, s.end});
            Patterns joined(Pattern{});
            for (Span piece : pieces)
                joined = joined.then(eval(fi, piece, depth + 1));
            return joined;
        }
        return operand(fi, s, depth);
    }

    Patterns operand(std::size_t fi, Span s, int depth) {
        const File& f = files_[fi];
        // "text", or "text" "more"
        bool literals = true;
        for (std::size_t k = s.begin; k < s.end; ++k)
            literals = literals && f.t[k].kind == TokenKind::String;
        // Only string tokens, as in adjacent literals, form a literal. Its value is their
        // characters joined, placed at the first one's line.
        if (literals) {
            std::string chars;
            for (std::size_t k = s.begin; k < s.end; ++k)
                chars += stringValue(f.t[k]);
            return Patterns(Pattern{Piece{Piece::Text, chars, -1, -1, fi, f.t[s.begin].line}});
        }
        // A name, qualified or not, with its template arguments, then what follows it.
        std::size_t k = s.begin;
        if (is(fi, k, "::")) ++k;
        if (!identifier(fi, k)) return Patterns::unknown();
        std::size_t nameAt = k++;
        // A qualified name keeps only its last part, so std::string is looked up as "string".
        while (is(fi, k, "::") && identifier(fi, k + 1)) {
            nameAt = k + 1;
            k += 2;
        }
        // Template arguments are stepped over, brackets whole and ">>" closing two levels.
        // Arguments that never close make the expression unknown.
        if (is(fi, k, "<")) { // template arguments
            int angle = 0;
            for (; k < s.end; ++k) {
                if (opens(fi, k))
                    k = closer(fi, k);
                else if (is(fi, k, "<"))
                    ++angle;
                else if (is(fi, k, ">") && --angle == 0)
                    break;
                else if (is(fi, k, ">>") && (angle -= 2) <= 0)
                    break;
            }
            if (k >= s.end) return Patterns::unknown();
            ++k;
        }
        const std::string& name = text(fi, nameAt);
        // These pass their single argument through: std::string(x), std::move(x) and
        // static_cast<T>(x) give x's value.
        static const std::set<std::string> passing = {"string", "string_view", "basic_string",
                                                      "move",   "forward",     "static_cast"};

        // The first thing after the name.
        enum class State { Value, Object, Row, Member };
        State state = State::Object;
        Patterns value;
        std::optional<Table> table;
        std::string member;
        // A name with nothing after it is a variable, read through lookup.
        if (k == s.end) return variable(fi, nameAt, name, depth);
        if ((is(fi, k, "(") || is(fi, k, "{")) && closer(fi, k) != none) {
            const Span inside{k + 1, closer(fi, k)};
            const std::vector<Span> args = items(fi, inside);
            // A call with "(" is evaluated through the returns of each function it may reach. A
            // braced "T{...}" that is not one of the passing names is unknown.
            if (passing.count(name) && args.size() == 1)
                value = eval(fi, args[0], depth + 1);
            else if (is(fi, k, "("))
                value = call(fi, nameAt, name, false, inside, depth);
            else
                value = Patterns::unknown();
            state = State::Value;
            k = closer(fi, k) + 1;
        } else if (is(fi, k, "[") && closer(fi, k) != none) {
            // Indexing a name gives every row of its table, since the index is not evaluated; a
            // name without a table is unknown.
            table = tableOf(fi, nameAt, name);
            if (!table) return Patterns::unknown();
            state = State::Row;
            k = closer(fi, k) + 1;
        } else if (is(fi, k, ".") || is(fi, k, "->")) {
            // A row of a table the function walks: for (const Row& row : rows) ... row.sound
            const Lookup l = lookup(fi, nameAt, name);
            for (const Assignment& a : l.assignments)
                if (a.kind == Assignment::RangeOf && a.binding < 0)
                    table = rangeRows(a.file, a.span);
            if (table) state = State::Row;
        } else {
            return Patterns::unknown();
        }

        // What follows: members, indices, calls.
        while (k < s.end) {
            if ((is(fi, k, ".") || is(fi, k, "->")) && identifier(fi, k + 1)) {
                const std::string& next = text(fi, k + 1);
                k += 2;
                if (is(fi, k, "(") && closer(fi, k) != none) { // a member function
                    const Span inside{k + 1, closer(fi, k)};
                    k = closer(fi, k) + 1;
                    // c_str and data leave the value and the state as they were.
                    if (next == "c_str" || next == "data") continue;
                    // A member call is resolved among member functions of any class, and its
                    // result becomes the value.
                    value = call(fi, k, next, true, inside, depth);
                    state = State::Value;
                    continue;
                }
                // A member of a table's row reads that column of every row: "for (const Row& row :
                // rows) ... row.sound" gives each row's sound.
                if (state == State::Row && table) {
                    value = column(*table, next, depth);
                    state = State::Value;
                    table.reset();
                } else {
                    // On anything else only the last member's name is kept, so "cue.effect.sound"
                    // is the Member "sound".
                    member = next;
                    state = State::Member;
                }
                continue;
            }
            if (is(fi, k, "[") && closer(fi, k) != none) {
                k = closer(fi, k) + 1;
                // "x.sounds[2]" stays the member sounds, so scanFile matches writes to a slot of a
                // sound member.
                if (state == State::Member) continue; // an element of a member
                return Patterns::unknown();
            }
            // Any other token after the name, such as an operator, makes the whole expression
            // unknown.
            return Patterns::unknown();
        }
        switch (state) {
        case State::Value:
            return value;
        case State::Member:
            return Patterns(Pattern{Piece{Piece::Member, member}});
        case State::Row: {
            // A table indexed with no member after it gives every row whole.
            Patterns all;
            for (Span row : table->rows)
                all.add(eval(table->file, row, depth + 1));
            return all;
        }
        case State::Object:
            // Object with nothing after it, neither member nor call, gives unknown.
            break;
        }
        return Patterns::unknown();
    }

    // ---- The places a key is played ----------------------------------------------------

    struct Sink {
        std::size_t place;
        // Which argument of a call fills the Hole, and the pattern around it. Place 0 with the
        // shape [Hole] is playSound's own sink.
        Pattern shape; // with a Hole where the argument goes
    };

    // A key reaches a sound at a place: the functions whose parameters it holds pass keys
    // on, a member it is whole plays keys, and its literals are keys or their pieces.
    void reached(const Pattern& p) {
        // Each parameter found in the pattern marks its function as passing keys on. The pattern
        // becomes a sink shape, with that parameter as the Hole and other parameters and members
        // unknown. In 'void hit(const std::string& n) { playSound("sfx/" + n); }', the call
        // reaches "sfx/" then Param(hit, 0), so hit gets a sink at place 0 shaped "sfx/" then
        // Hole. The next pass fills it from each call hit("ban").
        const Pattern q = normal(p);
        for (std::size_t n = 0; n < q.size(); ++n) {
            if (q[n].kind != Piece::Param) continue;
            Pattern shape;
            for (std::size_t m = 0; m < q.size(); ++m) {
                Piece piece = q[m];
                if (m == n)
                    piece = Piece{Piece::Hole};
                else if (piece.kind == Piece::Param || piece.kind == Piece::Member)
                    piece = Piece{};
                shape.push_back(piece);
            }
            shape = normal(shape);
            // Shapes of more than six pieces are not kept, which bounds how far keys are traced
            // through calls.
            if (shape.size() > 6) continue;
            auto& known = sinks_[q[n].function];
            const std::string key = std::to_string(q[n].index) + "#" + keyOf(shape);
            // A sink is new when its place and shape are new for that function. Only then does the
            // pass count as changed, so run stops once no new sink appears.
            if (sinkKeys_.insert({q[n].function, key}).second) {
                known.push_back({static_cast<std::size_t>(q[n].index), shape});
                changed_ = true;
            }
        }
        // A pattern that is one member alone holds a whole key, so later writes to that member are
        // scanned as keys too.
        if (q.size() == 1 && q[0].kind == Piece::Member && soundMembers_.insert(q[0].text).second)
            changed_ = true;
        // For the report, everything but literals becomes unknown, and neighbours are joined
        // again.
        Pattern plain;
        for (Piece piece : q) {
            if (piece.kind != Piece::Text) piece = Piece{};
            plain.push_back(piece);
        }
        plain = normal(plain);
        for (std::size_t n = 0; n < plain.size(); ++n) {
            if (plain[n].kind != Piece::Text) continue;
            // Example: "_hit" after an unknown is an ending. In "sfx/", unknown, ".wav", the first
            // is a head and the last an ending. A lone literal is the whole key.
            const KeyPiece role = plain.size() == 1       ? KeyPiece::Whole
                                  : n + 1 == plain.size() ? KeyPiece::Ending
                                  : n == 0                ? KeyPiece::Head
                                                          : KeyPiece::Middle;
            // uses_ keeps each literal at its file and line once per role, however many paths
            // reach it.
            uses_.insert({files_[plain[n].file].path, plain[n].line, plain[n].text, role});
        }
    }

    void fill(const Pattern& shape, const Patterns& value) {
        // Each value's pattern goes in place of the Hole, and each result is reported through
        // reached.
        for (const Pattern& v : value.list()) {
            Pattern p;
            for (const Piece& piece : shape)
                if (piece.kind == Piece::Hole)
                    p.insert(p.end(), v.begin(), v.end());
                else
                    p.push_back(piece);
            reached(p);
        }
    }

    void scanFile(std::size_t fi) {
        const File& f = files_[fi];
        for (std::size_t k = 0; k + 1 < f.t.size(); ++k) {
            if (!identifier(fi, k)) continue;
            const std::string& name = f.t[k].text;
            // name(...): a call, unless it declares the function.
            if (is(fi, k + 1, "(") && closer(fi, k + 1) != none) {
                const std::string& prev = k > 0 ? f.t[k - 1].text : name;
                const bool memberCall = k > 0 && (prev == "." || prev == "->");
                // A name declared here, or one preceded by a type as in "Row r(...)" or "int
                // f(...)", is a declaration, not a call. After ">", "*" or "&" it is still scanned
                // as a call, as in "x * f(y)". "return" is not a type, so "return f(y)" is a call.
                if (declaredAt_.count({fi, k}) ||
                    (k > 0 && typeLike(fi, k - 1) && prev != ">" && prev != "*" && prev != "&"))
                    continue;
                std::vector<std::pair<int, Sink>> sinks;
                // A plain call to playSound plays its first argument whole; a member call of that
                // name does not count.
                if (name == "playSound" && !memberCall)
                    sinks.push_back({-1, {0, {Piece{Piece::Hole}}}});
                // Each sink known for a function the call may reach adds its argument too. A call
                // with no sinks is skipped.
                for (int fn : resolve(fi, k, name, memberCall))
                    for (const Sink& s : sinks_[fn])
                        sinks.push_back({fn, s});
                if (sinks.empty()) continue;
                const std::vector<Span> args = items(fi, {k + 2, closer(fi, k + 1)});
                for (const auto& [fn, sink] : sinks) {
                    // The argument is taken as written or from a default, and each of its values
                    // is put into the sink's shape.
                    const auto arg = argument(fi, args, name, fn, sink.place);
                    if (arg) fill(sink.shape, eval(arg->first, arg->second, 0));
                }
                continue;
            }
            // .member = value, .member[slot] = value: a member that plays keys written.
            if (k > 0 && (f.t[k - 1].text == "." || f.t[k - 1].text == "->") &&
                soundMembers_.count(name)) {
                // Only members known to play keys get here. Indices after the name are stepped
                // over, so ".soundQueue[i] = v" and ".soundQueue = v" both count, while "+=" and
                // "==" do not.
                std::size_t m = k + 1;
                while (is(fi, m, "[") && closer(fi, m) != none)
                    m = closer(fi, m) + 1;
                if (is(fi, m, "="))
                    fill({Piece{Piece::Hole}}, eval(fi, {m + 1, expressionEnd(fi, m + 1)}, 0));
            }
        }
    }

    // A member that plays keys, given its value in its class: std::string sound = "x";
    void scanMemberDefaults() {
        // Each class body is searched outside its member functions for a sound member declared
        // with a type before it. When it has a "=" or braced value, that value is reported.
        for (const auto& [name, bodies] : classes_)
            for (const ClassBody& c : bodies)
                for (std::size_t k = c.body.begin; k < c.body.end; ++k) {
                    if (files_[c.file].innermost[k] != -1 || !identifier(c.file, k) ||
                        !soundMembers_.count(text(c.file, k)) || !typeLike(c.file, k - 1))
                        continue;
                    const auto a = assignmentAt(c.file, k);
                    if (a && (a->kind == Assignment::Value || a->kind == Assignment::Braced))
                        fill({Piece{Piece::Hole}}, valueOf(*a, 0));
                }
    }

    std::vector<File> files_;
    std::vector<Function> functions_;
    // Every function by name, covering named functions, macros and lambdas, as resolve reads them.
    std::map<std::string, std::vector<int>> byName_;
    std::map<std::string, std::vector<ClassBody>> classes_;
    std::map<std::pair<std::size_t, std::size_t>, Span> anonymousClassAt_; // by its "}"
    std::map<std::string, std::set<std::string>> classMembers_;
    // Function name, then parameter place, to the file and span of a default written in a
    // declaration without a body.
    std::map<std::string, std::map<std::size_t, std::pair<std::size_t, Span>>> declaredDefaults_;
    std::map<std::pair<std::size_t, std::string>, Span> macroConstants_;
    std::set<std::pair<std::size_t, std::size_t>> declaredAt_; // a function's name declared
    // Every place outside bodies and directives where a name is written, listed by name.
    std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> fileScopeNames_;

    // Each function's returns once read, while returning_ holds the functions being read now.
    std::map<int, Patterns> returned_;
    std::set<int> returning_;
    // Assignments, by file and name token, being read now, so a value that reaches itself stops.
    std::set<std::pair<std::size_t, std::size_t>> visiting_;

    // By function index, the places and shapes through which its arguments reach a sound.
    std::map<int, std::vector<Sink>> sinks_;
    std::set<std::pair<int, std::string>> sinkKeys_;
    // Seeded with soundQueue, so its writes count as keys from the first pass on.
    std::set<std::string> soundMembers_ = {"soundQueue"};
    std::set<SoundKeyUse> uses_;
    // Set when a pass finds a new sink or sound member; run stops after a pass that leaves it
    // false.
    bool changed_ = false;
};

} // namespace

std::vector<SoundKeyUse> soundKeysNamed(const std::vector<SourceFile>& files) {
    // Each call tokenises and scans the files anew, and nothing is kept between calls.
    return Scanner(files).run();
}

const char* pieceName(KeyPiece piece) {
    // The word a report prints for a piece's role, or "?" for a value outside the four.
    switch (piece) {
    case KeyPiece::Whole:
        return "key";
    case KeyPiece::Ending:
        return "ending";
    case KeyPiece::Head:
        return "head";
    case KeyPiece::Middle:
        return "middle";
    }
    return "?";
}

} // namespace source_scan
