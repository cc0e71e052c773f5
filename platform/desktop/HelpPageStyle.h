// The help view's own default style sheet: what each HTML element looks like before the page's style applies.
#pragma once

namespace desktop_host {

// Block and list elements, headings, tables, inline emphasis, hidden head elements.
const char* helpPageMasterStyleSheet();

}  // namespace desktop_host
