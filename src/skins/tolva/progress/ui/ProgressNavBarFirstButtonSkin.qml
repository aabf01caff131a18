import Bandwise.Skins

// The first tab and those after it, up to the last.
ProgressNavBarButtonBase {}
