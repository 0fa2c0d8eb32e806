#pragma once
// How deep the elements of an HTML page nest and how many there are, told from
// its text before Qt's text document reads it. That reader walks each element's
// ancestors, so a page nested 20,000 deep holds it for seconds and one nested
// 100,000 deep for minutes; it lays out a table inside a table twice for each
// time the outer one is laid out, so each further level doubles the time; and it
// numbers a list's items anew for each item added. Plain C++ without Qt.
//
// The text is read as Qt's HTML reader reads it (tags, attributes in quotes,
// comments, the start and end of a fragment), and elements nest as that reader
// nests them: an end tag closes the nearest open element of its name, img, hr,
// br and meta hold nothing, a table cell, row or section goes into its table
// (rows and a table are added around a lone cell), a list item or paragraph
// directly in one of its own kind closes that one, and an end tag of an empty
// element right after it leads back to where that element stood. Where the
// reader's choice depends on what this reading cannot know (a style sheet that
// makes an element a block, a tag name written with character references or
// beyond ASCII), it takes the choice that nests deeper and no longer lets an end
// tag close what the reader may have closed already; so a page never nests deeper
// in the reader than told here, nor has more elements or list items.
#include <cstddef>
#include <string_view>

namespace platform {

struct HtmlLimits {
    std::size_t depth;      // elements inside one another
    std::size_t elements;   // start tags and the elements the reader adds, each counting twice inside each table
    std::size_t listItems;  // list items
};

enum class HtmlExtent { Within, TooDeep, TooManyElements, TooManyListItems };

// Reading stops as soon as a limit is passed.
HtmlExtent htmlExtent(std::u16string_view html, HtmlLimits limits);

}  // namespace platform
