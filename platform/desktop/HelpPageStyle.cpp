// The default look of HTML elements in the help view; the layout library ships none, and without it every element would run inline.
#include "platform/desktop/HelpPageStyle.h"

namespace desktop_host {

// Supplies the rules an HTML page starts from, as one constant string that lives as long as the
// program and must not be freed. The view loads it into the layout context before any document is
// made, and the page's own rules then override it. Elements not named here keep the library's
// inline default, so a new block element needs its own display rule. Sizes in em follow the
// element's font: with a base of 16 px, h1 is 32 px high and its margins of 0.67em come to about
// 21 px.
const char* helpPageMasterStyleSheet() {
    // Nested lists rely on longer selectors winning: "ul ul" beats "ul" and gives circles, and "ul
    // ul ul" gives squares.
    return R"css(
html { display: block; }
head, style, script, title, meta, link, base, noscript, template { display: none; }
body { display: block; margin: 8px; }

address, article, aside, blockquote, center, dd, details, dialog, dir, div, dl, dt, fieldset,
figcaption, figure, footer, form, header, hr, main, menu, nav, ol, p, pre, section, summary, ul {
    display: block;
}
p, blockquote, dl, figure, pre, ul, ol, menu, dir { margin-top: 1em; margin-bottom: 1em; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
center { text-align: center; }
dd { margin-left: 40px; }

h1, h2, h3, h4, h5, h6 { display: block; font-weight: bold; }
h1 { font-size: 2em; margin-top: 0.67em; margin-bottom: 0.67em; }
h2 { font-size: 1.5em; margin-top: 0.83em; margin-bottom: 0.83em; }
h3 { font-size: 1.17em; margin-top: 1em; margin-bottom: 1em; }
h4 { margin-top: 1.33em; margin-bottom: 1.33em; }
h5 { font-size: 0.83em; margin-top: 1.67em; margin-bottom: 1.67em; }
h6 { font-size: 0.67em; margin-top: 2.33em; margin-bottom: 2.33em; }

ul, menu, dir { list-style-type: disc; padding-left: 40px; }
ol { list-style-type: decimal; padding-left: 40px; }
ul ul, ol ul { list-style-type: circle; }
ul ul ul, ol ul ul { list-style-type: square; }
ul ul, ul ol, ol ol, ol ul { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }

table { display: table; border-collapse: separate; border-spacing: 2px; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { font-weight: bold; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }

b, strong, th { font-weight: bold; }
i, em, cite, var, dfn { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
a { color: #2a6fd6; text-decoration: underline; }
img { display: inline-block; }
hr { border-top: 1px solid #888888; margin-top: 0.5em; margin-bottom: 0.5em; }
)css";
}

}  // namespace desktop_host
