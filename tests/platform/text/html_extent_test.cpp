#include "platform/text/html_extent.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>

using platform::HtmlExtent;
using platform::htmlExtent;

namespace {

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

// The deepest nesting told: the smallest depth limit the page keeps within.
std::size_t depthOf(std::u16string_view html) {
    std::size_t depth = 0;
    while (htmlExtent(html, {depth, kAny, kAny}) == HtmlExtent::TooDeep) ++depth;
    return depth;
}

std::size_t elementsOf(std::u16string_view html) {
    std::size_t elements = 0;
    while (htmlExtent(html, {kAny, elements, kAny}) == HtmlExtent::TooManyElements) ++elements;
    return elements;
}

std::u16string repeated(std::u16string_view part, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

struct ExtentCase {
    const char* name;
    std::u16string html;
    std::size_t depth;
    std::size_t elements;
};

// Each page nests as Qt's HTML reader nests it, or deeper where the reader's
// choice cannot be known from the text alone; never less deep.
TEST(HtmlExtent, TellsHowDeepTheReaderNestsAPageAndHowManyElementsItHas) {
    const ExtentCase cases[] = {
        {"nothing", u"", 0, 0},
        {"text alone", u"Hilfe zu Pendix", 0, 0},
        {"a page", u"<html><head><title>T</title></head><body><h1>H</h1><p>a<b>b</b></p></body></html>", 4, 7},
        {"siblings", u"<div></div><div></div><div>", 1, 3},
        {"an end tag in another letter case", u"<DIV><div></Div></DIV>", 2, 2},
        {"an end tag closes what is inside", u"<b><i><u></b><i>", 3, 4},
        {"an end tag without its element", u"</div><div></span>", 1, 1},
        {"img, hr, br and meta hold nothing", u"<div><img src=a.png><br><hr><meta x><IMG></div><div>", 2, 7},
        {"other empty elements of HTML nest", u"<link><link><input>", 3, 3},
        {"a tag closed by its slash", u"<div/><span /><a href=x/><b>", 1, 4},
        {"a slash in a quoted value closes nothing", u"<a title=\"/\"><a title=\"x/>\"><b>", 3, 3},
        {"\">\" in a quoted value", u"<div title=\"></div>\"><div title='></div>'><div>", 3, 3},
        {"a single quote after a backslash", u"<div title='a\\'></div>'><div>", 2, 2},
        {"an unquoted value", u"<div title=a></div><div>", 1, 2},
        {"a space after \"<\"", u"< div>< /div><div>", 1, 2},
        {"a space after \"</\" closes nothing", u"<div></ div><div>", 2, 2},
        {"a no-break space ends a name", u"<div\u00a0title=\"></div>\"><div>", 2, 2},
        {"comments", u"<!-- <div><div> --><!DOCTYPE html><div><!-- <div>", 1, 1},
        {"an empty tag", u"<><div><><b>", 2, 4},
        {"table cells", u"<table><tr><td>a</td><td>b</td></tr><tr><td>c", 3, 11},
        {"cells left open", u"<table><tr><td>a<td>b<th>c<tr><td>d", 3, 13},
        {"sections", u"<table><tbody><tr><td>a<tbody><tr><td>b", 4, 13},
        {"a table in a cell", u"<table><tr><td><table><tr><td>", 6, 15},
        {"a lone cell gets its table and row", u"<td>a<td>b", 3, 7},
        {"a lone row gets its table", u"<tr><tr>", 2, 5},
        {"a lone header cell goes to the top level", u"<div><div><th>a", 2, 3},
        {"list items left open", u"<ul><li>a<li>b<li>c</ul><ul>", 2, 5},
        {"lists in lists", u"<ul><li><ul><li><ul><li>", 6, 6},
        {"paragraphs left open", u"<body><p>a<p>b<p>c", 2, 4},
        {"definitions", u"<dl><dt>a<dd>b<dt>c<dd>d</dl>", 3, 5},
        // The reader closes the bold text and the first paragraph, unless a style
        // sheet makes the bold text a block: the deeper nesting is told.
        {"a paragraph after inline text", u"<p><b>a<p>b<p>c", 3, 4},
        // The reader reaches 11: having closed the bold text, it finds no "</b>" to close.
        {"an end tag of what the reader may have closed",
         u"<p><b>a<p>" + repeated(u"<div>", 5) + u"</b>" + repeated(u"<div>", 5), 13, 13},
        // The reader reads "&#105;" as "i" and the dotted capital I as "i" too.
        {"a character reference in a name", u"<d&#105;v><div></div></d&#105;v>", 4, 7},
        {"a reference that may name a cell", u"<t&#100;>", 3, 5},
        {"a name beyond ASCII", u"<d\u0130v>", 3, 5},
        // The reader takes only the fragment: there "</x>" closes nothing.
        {"a fragment", u"<x><!--StartFragment--><b></x><b><b><!--EndFragment-->", 3, 4},
    };
    for (const ExtentCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(depthOf(c.html), c.depth);
        EXPECT_EQ(elementsOf(c.html), c.elements);
    }
}

std::size_t listItemsOf(std::u16string_view html) {
    std::size_t items = 0;
    while (htmlExtent(html, {kAny, kAny, items}) == HtmlExtent::TooManyListItems) ++items;
    return items;
}

// Qt lays a table inside a table out twice for each time it lays out the outer
// one, and numbers a list's items anew for each item: an element counts twice
// for each table around it, and list items are counted on their own.
TEST(HtmlExtent, CountsElementsTwiceForEachTableAroundThemAndListItemsApart) {
    EXPECT_EQ(elementsOf(u"<table><tr><td>a</td></tr></table><p>b"), 1u + 2 + 2 + 1);
    EXPECT_EQ(elementsOf(u"<table><tr><td><table><tr><td><table><tr><td>"), 1u + 2 + 2 + 2 + 4 + 4 + 4 + 8 + 8);
    EXPECT_EQ(htmlExtent(repeated(u"<table><tr><td>", 70), {kAny, kAny - 1, kAny}), HtmlExtent::TooManyElements)
        << "no overflow, however deep";
    EXPECT_EQ(listItemsOf(u"<ul><li>a<li>b</ul><ol><li>c</li></ol><li>d"), 4u);
    EXPECT_EQ(listItemsOf(u"<p>a<l&#105;>b"), 1u) << "a name the reader may read as li";
}

TEST(HtmlExtent, AHugePageIsToldFromItsBeginning) {
    const platform::HtmlLimits limits{256, 50000, 5000};
    EXPECT_EQ(htmlExtent(repeated(u"<div>", 100000), limits), HtmlExtent::TooDeep);
    EXPECT_EQ(htmlExtent(repeated(u"<table><tr><td>", 300000), limits), HtmlExtent::TooManyElements);
    EXPECT_EQ(htmlExtent(repeated(u"<p>a</p>", 50001), limits), HtmlExtent::TooManyElements);
    EXPECT_EQ(htmlExtent(u"<ul>" + repeated(u"<li>a", 5001), limits), HtmlExtent::TooManyListItems);
    EXPECT_EQ(htmlExtent(repeated(u"<div>", 255) + repeated(u"</div>", 255) + repeated(u"<p>a</p>", 49745), limits),
              HtmlExtent::Within);
}

}  // namespace
