import Bandwise.Skins

VideoPlayerSkin {}
