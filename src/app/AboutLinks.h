#pragma once

#include <QRect>

// The about window's three links. The window lays its link areas out from
// these rows and the picture tool (tools/makepictures.cpp) draws each row's
// text inside the same rectangle of the about picture, so the text a user
// sees is the text that reacts to the mouse. Changing a rectangle or a text
// here means drawing the about picture again with that tool.
namespace AboutLinks {

struct Link {
    const char *area;     // the link area's control name
    QRect rect;           // in the window's content area, which is the picture's pixels
    const char *address;  // the program's address: a full web address or a plain mail address
    const char *scheme;   // put before the address to open it
    const char *tip;      // put before the address in the tool tip
    const char *shown;    // the text drawn in the picture, wholly inside rect
};

// In the order the window creates its link areas.
inline constexpr Link kLinks[] = {
    {"StaticText1", QRect(17, 300, 150, 14), "https://pravento.example/", "", "Go to: ",
     "https://pravento.example/"},
    {"StaticText2", QRect(17, 317, 148, 14), "info@pravento.example", "mailto:", "Send mail to ",
     "info@pravento.example"},
    // Too small for the maker's address: its name stands for it.
    {"StaticText3", QRect(219, 349, 50, 13), "https://maker.example/", "", "Go to: ", "Maker"},
};

inline constexpr int kProduct = 0;
inline constexpr int kMail = 1;
inline constexpr int kMaker = 2;

} // namespace AboutLinks
