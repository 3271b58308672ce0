#pragma once

// The edit menu's items are the text fields' own editing commands: each of
// "Kivágás", "Másolás", "Beillesztés", "Törlés" and "Az összes kijelölése"
// acts on the text field that has the keyboard focus, whichever window it is
// in, as that field's keys do; with no text field focused it does nothing.
// A text changed this way raises the field's change handling like typing.
// Binds the five items; runs once, when the menu handlers are bound.
void bindEditItems();
