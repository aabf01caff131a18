import Bandwise.Skins

// The last tab.
ProgressNavBarButtonBase {}
