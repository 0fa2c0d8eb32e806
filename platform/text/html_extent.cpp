#include "html_extent.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace platform {
namespace {

// The elements whose nesting the reader decides by their name.
enum class Kind { Other, P, Li, Td, Th, Tr, Table, THead, TBody, TFoot, Caption, Dd, Dt, Dl, Body, Head, Empty };

// A tag name as written: its characters, and whether the reader surely reads it
// so (it may read a character reference in it, or a letter beyond ASCII, as
// another name).
struct Name {
    std::u16string_view text;
    bool sure = true;
};

char16_t lowered(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool sameName(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return lowered(x) == lowered(y); });
}

Kind kindOf(std::u16string_view name) {
    struct Known {
        std::u16string_view name;
        Kind kind;
    };
    static constexpr std::array<Known, 19> known{{
        {u"p", Kind::P},         {u"li", Kind::Li},           {u"td", Kind::Td},       {u"th", Kind::Th},
        {u"tr", Kind::Tr},       {u"table", Kind::Table},     {u"thead", Kind::THead}, {u"tbody", Kind::TBody},
        {u"tfoot", Kind::TFoot}, {u"caption", Kind::Caption}, {u"dd", Kind::Dd},       {u"dt", Kind::Dt},
        {u"dl", Kind::Dl},       {u"body", Kind::Body},       {u"head", Kind::Head},   {u"img", Kind::Empty},
        {u"hr", Kind::Empty},    {u"br", Kind::Empty},        {u"meta", Kind::Empty},
    }};
    for (const Known& k : known)
        if (sameName(name, k.name)) return k.kind;
    return Kind::Other;
}

// QChar::isSpace: the C0 spaces, and Unicode's space, line and paragraph separators.
bool isSpace(char16_t c) {
    if (c == u' ' || (c >= u'\t' && c <= u'\r')) return true;
    if (c < 0x80) return false;
    return c == 0x85 || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 ||
           c == 0x202f || c == 0x205f || c == 0x3000;
}

// An element open in the reading. `certain`: the reader surely has it open here
// too. One that is not certain may have been closed by the reader, so no end tag
// closes it here, and it counts as deep as it stands.
struct Open {
    std::uint64_t id;
    Name name;
    Kind kind;
    bool certain;
};

using Chain = std::vector<Open>;

// The reader's last node, which it takes again for the next element or text
// instead of adding one when it holds nothing: after an empty element (img, hr,
// br, meta) that node is the only one between, and an end tag of the empty
// element's name then leads the reader back to where the empty element stood.
enum class LastNode {
    Element,     // an element: the next node comes after it
    EmptyText,   // taken again
    MaybeTaken,  // some white space: taken again or not, depending on the elements around it
};

struct EmptyElementBefore {
    Name name;
    Chain chain;  // the open elements it stood in
    bool surely;  // still directly before the last node
};

class Reading {
public:
    Reading(std::u16string_view text, HtmlLimits limits) : text_(text), limits_(limits) {}

    HtmlExtent run() {
        while (pos_ < text_.size() && extent_ == HtmlExtent::Within) {
            const char16_t c = text_[pos_++];
            if (c == u'<') {
                tag();
            } else if (lastNode_ == LastNode::EmptyText || lastNode_ == LastNode::MaybeTaken) {
                // The reader may leave white space out here, after a comment say.
                lastNode_ = isSpace(c) ? LastNode::MaybeTaken : LastNode::Element;
            }
        }
        return extent_;
    }

private:
    // ---- the text, as the reader goes through it ----

    bool at(char16_t c, std::size_t ahead = 0) const { return pos_ + ahead < text_.size() && text_[pos_ + ahead] == c; }

    void eatSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_]) && text_[pos_] != 0x2029) ++pos_;
    }

    void skipPast(char16_t c) {
        while (pos_ < text_.size()) {
            if (text_[pos_++] == c) return;
        }
    }

    // A word in double or single quotes (a backslash before a single quote keeps
    // it inside), or up to a space, "<", ">", "=" or "/>". A character reference
    // never takes one of those characters, so it is passed over as letters.
    Name word() {
        for (const char16_t quote : {u'"', u'\''}) {
            if (!at(quote)) continue;
            const std::size_t start = ++pos_;
            while (pos_ < text_.size()) {
                const char16_t c = text_[pos_++];
                if (c == quote && (quote == u'"' || text_[pos_ - 2] != u'\\')) return nameIn(start, pos_ - 1);
            }
            return nameIn(start, pos_);
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size()) {
            const char16_t c = text_[pos_];
            if (c == u'>' || (c == u'/' && at(u'>', 1)) || c == u'<' || c == u'=' || isSpace(c)) break;
            ++pos_;
        }
        return nameIn(start, pos_);
    }

    Name nameIn(std::size_t from, std::size_t to) const {
        Name name{text_.substr(from, to - from), true};
        for (const char16_t c : name.text)
            if (c == u'&' || c >= 0x80) name.sure = false;
        return name;
    }

    void attributes() {
        while (pos_ < text_.size()) {
            eatSpace();
            if (at(u'>') || at(u'/')) return;
            if (word().text.empty()) return;
            eatSpace();
            if (at(u'=')) {
                ++pos_;
                eatSpace();
                word();
            }
        }
    }

    // After "<".
    void tag() {
        eatSpace();
        if (at(u'!')) {
            ++pos_;
            if (at(u'-') && at(u'-', 1)) {
                const std::size_t end = text_.find(u"-->", pos_ + 2);
                pos_ = end == std::u16string_view::npos ? text_.size() : end + 3;
            } else {
                skipPast(u'>');
            }
            return;
        }
        if (at(u'/')) {
            ++pos_;
            Name name = word();
            while (!name.text.empty() && isSpace(name.text.front())) name.text.remove_prefix(1);
            while (!name.text.empty() && isSpace(name.text.back())) name.text.remove_suffix(1);
            skipPast(u'>');
            endTag(name);
            return;
        }
        const Name name = word();
        if (pos_ < text_.size() && isSpace(text_[pos_])) attributes();
        bool closed = false;
        while (pos_ < text_.size() && text_[pos_] != u'>') closed |= text_[pos_++] == u'/';
        ++pos_;
        startTag(name, closed);
    }

    // ---- the reader's nodes ----

    // The reader makes a node: it takes the last one again or adds one after it.
    void newNode(LastNode becomes) {
        if (lastNode_ == LastNode::MaybeTaken && emptyBefore_) emptyBefore_->surely = false;
        if (lastNode_ == LastNode::Element) emptyBefore_.reset();
        lastNode_ = becomes;
    }

    // The reader may or may not make a node.
    void maybeNewNode() {
        if (emptyBefore_) emptyBefore_->surely = false;
        lastNode_ = LastNode::MaybeTaken;
    }

    // The reader adds nodes before the last one, or may: a table and a row around a lone cell.
    void nodesInserted(bool surely) {
        if (surely) {
            emptyBefore_.reset();
        } else if (emptyBefore_) {
            emptyBefore_->surely = false;
        }
    }

    // ---- the open elements, as the reader nests them ----

    static bool surely(const Open& open, Kind kind) { return open.certain && open.kind == kind; }

    // Every open element from `from` up may have been closed by the reader.
    void uncertainFrom(std::size_t from) {
        for (std::size_t i = from; i < open_.size(); ++i) open_[i].certain = false;
    }

    // The nearest open element (from the top) that `test` holds for, if any.
    template <class Test>
    std::optional<std::size_t> nearest(Test test) const {
        for (std::size_t i = open_.size(); i-- > 0;)
            if (test(open_[i])) return i;
        return std::nullopt;
    }

    template <class Test>
    std::optional<std::size_t> outermost(Test test) const {
        for (std::size_t i = 0; i < open_.size(); ++i)
            if (test(open_[i])) return i;
        return std::nullopt;
    }

    // The reader puts the new element into the nearest open element that `allowed`
    // holds for, or at the top level: everything above that one closes. Where
    // readers differ (a definition goes into its term in some, only into its list
    // in others), `mayAllow` holds for more.
    template <class Allowed, class MayAllow>
    void intoNearest(Allowed allowed, MayAllow mayAllow) {
        const auto candidate = nearest([&](const Open& o) { return mayAllow(o.kind); });
        if (!candidate) {
            open_.clear();
            return;
        }
        open_.resize(*candidate + 1);
        if (open_.back().certain && allowed(open_.back().kind)) return;
        // The reader may go on below it, up to the nearest that surely takes it.
        const auto sure = nearest([&](const Open& o) { return o.certain && allowed(o.kind); });
        uncertainFrom(sure ? *sure + 1 : 0);
    }

    template <class Allowed>
    void intoNearest(Allowed allowed) {
        intoNearest(allowed, allowed);
    }

    // A cell or a row: into the nearest `container`, the reader adding `added`
    // around it where there is none.
    template <class Allowed>
    void intoContainer(Kind container, std::initializer_list<Kind> added, Allowed allowed) {
        const auto found = nearest([&](const Open& o) { return o.kind == container; });
        if (!found) {
            nodesInserted(true);
            for (const Kind kind : added) push(addedName(kind), kind, true);
        } else if (surely(open_[*found], container)) {
            intoNearest(allowed);
        } else {
            // Either the reader adds them, or it puts the new element into one of those below.
            nodesInserted(false);
            const auto sure = nearest([&](const Open& o) { return o.certain && allowed(o.kind); });
            uncertainFrom(sure ? *sure + 1 : 0);
            for (const Kind kind : added) push(addedName(kind), kind, false);
        }
    }

    static Name addedName(Kind kind) { return {kind == Kind::Table ? u"table" : u"tr", true}; }

    // The reader closes the element the new one is directly in when it is of the
    // new one's kind.
    void closeOwnKind(Kind kind) {
        if (open_.empty()) return;
        if (open_.back().certain) {
            if (open_.back().kind == kind) open_.pop_back();
            return;
        }
        // The reader's innermost open element is one of these, down to the first certain one.
        const auto certain = nearest([](const Open& o) { return o.certain; });
        if (certain && open_[*certain].kind == kind) open_[*certain].certain = false;
    }

    void exceeds(HtmlExtent extent) {
        if (extent_ == HtmlExtent::Within) extent_ = extent;
    }

    // One more element, where the open ones are: inside all of them, even if it
    // holds nothing. Inside tables it counts twice for each.
    void count() {
        if (open_.size() + 1 > limits_.depth) exceeds(HtmlExtent::TooDeep);
        const auto tables =
            std::count_if(open_.begin(), open_.end(), [](const Open& o) { return o.kind == Kind::Table; });
        const std::size_t room = limits_.elements - elements_;
        if (tables >= 63 || std::size_t{1} << tables > room) {
            elements_ = limits_.elements;
            return exceeds(HtmlExtent::TooManyElements);
        }
        elements_ += std::size_t{1} << tables;
    }

    void listItem() {
        if (++listItems_ > limits_.listItems) exceeds(HtmlExtent::TooManyListItems);
    }

    void push(const Name& name, Kind kind, bool certain) {
        count();
        open_.push_back({nextId_++, name, kind, certain});
    }

    void startTag(const Name& name, bool closed) {
        if (!name.sure) unfollowed();
        const Kind kind = name.sure ? kindOf(name.text) : Kind::Other;
        if (!name.sure || kind == Kind::Li) listItem();
        if (unfollowed_) {
            // Enough open elements for whatever the reader makes of it: a cell with
            // its table and row at most.
            if (!name.sure || kind == Kind::Td || kind == Kind::Tr) push(addedName(Kind::Table), Kind::Table, false);
            if (!name.sure || kind == Kind::Td) push(addedName(Kind::Tr), Kind::Tr, false);
            if (name.text.empty() || kind == Kind::Empty || closed) return count();
            return push(name, kind, false);
        }
        newNode(LastNode::Element);
        if (name.text.empty()) {  // the reader keeps it, but never as a container
            lastNode_ = LastNode::EmptyText;
            return count();
        }
        switch (kind) {
        case Kind::Td: intoContainer(Kind::Tr, {Kind::Table, Kind::Tr}, [](Kind k) { return k == Kind::Tr; }); break;
        case Kind::Th: intoNearest([](Kind k) { return k == Kind::Tr; }); break;
        case Kind::Tr:
            intoContainer(Kind::Table, {Kind::Table}, [](Kind k) {
                return k == Kind::Table || k == Kind::THead || k == Kind::TBody || k == Kind::TFoot;
            });
            break;
        case Kind::THead:
        case Kind::TBody:
        case Kind::TFoot:
        case Kind::Caption: intoNearest([](Kind k) { return k == Kind::Table; }); break;
        case Kind::Dd:
            intoNearest([](Kind k) { return k == Kind::Dl; }, [](Kind k) { return k == Kind::Dt || k == Kind::Dl; });
            break;
        case Kind::Dt: intoNearest([](Kind k) { return k == Kind::Dl; }); break;
        case Kind::Body: intoNearest([](Kind k) { return k != Kind::Head; }); break;
        case Kind::Li: closeOwnKind(Kind::Li); break;
        case Kind::P:
            // A paragraph closes the one it is directly in, and, where style sheets
            // make the elements between inline, any paragraph further out.
            closeOwnKind(Kind::P);
            if (const auto outer = outermost([](const Open& o) { return o.kind == Kind::P; })) uncertainFrom(*outer);
            break;
        default: break;
        }
        if (kind != Kind::Empty && !closed) return push(name, kind, true);
        count();
        newNode(LastNode::EmptyText);  // after the element that holds nothing
        if (kind == Kind::Empty) emptyBefore_ = EmptyElementBefore{name, open_, true};
    }

    void endTag(const Name& name) {
        if (unfollowed_) return;
        if (!name.sure) return unfollowed();  // it may close anything, or lead back
        if (name.text.empty()) {
            // The reader closes nothing, but makes a node after a text node.
            if (lastNode_ != LastNode::EmptyText) maybeNewNode();
            return;
        }
        if (emptyBefore_ && sameName(name.text, emptyBefore_->name.text)) {
            if (!emptyBefore_->surely) return unfollowed();
            open_ = backTo(emptyBefore_->chain);
            newNode(LastNode::EmptyText);
            return;
        }
        closeNamed(name);
    }

    // An end tag: it closes the nearest open element of its name.
    void closeNamed(const Name& name) {
        const auto matches = [&](const Open& o) { return sameName(o.name.text, name.text); };
        const auto found = nearest(matches);
        if (!found) return;
        if (open_[*found].certain) {
            open_.resize(*found);
            newNode(LastNode::EmptyText);
            return;
        }
        // The reader closes it, one of the same name further out, or nothing.
        const auto sure = nearest([&](const Open& o) { return o.certain && matches(o); });
        uncertainFrom(sure ? *sure : *outermost(matches));
        maybeNewNode();
    }

    // From here on no element closes: every one read stays open, with those that
    // an empty element before the last node may lead back to. Where the reading
    // cannot follow the reader (a tag name it may read as another), this holds
    // whatever the reader does.
    void unfollowed() {
        if (unfollowed_) return;
        if (emptyBefore_) open_ = both(emptyBefore_->chain);
        uncertainFrom(0);
        unfollowed_ = true;
    }

    // How many open elements of `a` and `b` are the same, from the outermost.
    static std::size_t shared(const Chain& a, const Chain& b) {
        std::size_t n = 0;
        while (n < a.size() && n < b.size() && a[n].id == b[n].id) ++n;
        return n;
    }

    // The open elements where an empty element stood, back open: those closed
    // since are not certain (the reader may have closed them in a way not followed
    // here), nor are those still open that it did not stand in.
    Chain backTo(const Chain& then) const {
        const std::size_t common = shared(then, open_);
        Chain chain(open_.begin(), open_.begin() + static_cast<std::ptrdiff_t>(common));
        for (std::size_t i = common; i < then.size(); ++i) {
            chain.push_back(then[i]);
            chain.back().certain = false;
        }
        return chain;
    }

    // Open elements that hold both the present ones and `other`: what the two
    // share, then the rest of each, none of it certain.
    Chain both(const Chain& other) const {
        const std::size_t common = shared(other, open_);
        Chain chain(open_.begin(), open_.begin() + static_cast<std::ptrdiff_t>(common));
        for (const Chain* part : {&other, &open_}) {
            for (std::size_t i = common; i < part->size(); ++i) {
                chain.push_back((*part)[i]);
                chain.back().certain = false;
            }
        }
        return chain;
    }

    std::u16string_view text_;
    HtmlLimits limits_;
    std::size_t pos_ = 0;
    Chain open_;
    std::uint64_t nextId_ = 0;
    std::size_t elements_ = 0;
    std::size_t listItems_ = 0;
    HtmlExtent extent_ = HtmlExtent::Within;
    LastNode lastNode_ = LastNode::Element;  // the reader's first node is never taken again
    std::optional<EmptyElementBefore> emptyBefore_;
    bool unfollowed_ = false;
};

// The part the reader takes of a page copied as a fragment: from its start
// marker to its end marker.
std::optional<std::u16string_view> fragmentOf(std::u16string_view html) {
    const std::size_t start = html.find(u"<!--StartFragment-->");
    if (start == std::u16string_view::npos) return std::nullopt;
    const std::size_t end = html.find(u"<!--EndFragment-->");
    return end != std::u16string_view::npos && end > start ? html.substr(start, end - start) : html.substr(start);
}

}  // namespace

HtmlExtent htmlExtent(std::u16string_view html, HtmlLimits limits) {
    const HtmlExtent whole = Reading(html, limits).run();
    if (whole != HtmlExtent::Within) return whole;
    if (const auto fragment = fragmentOf(html)) return Reading(*fragment, limits).run();
    return whole;
}

}  // namespace platform
