import Bandwise.Skins

// The reading course's sign on its button of the wheel: an open book.
Icon {
    name: "menu_book"
}
