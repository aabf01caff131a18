import Bandwise.Skins

// Under the sign-in card the partner's logo stands beside the maker's, as it does everywhere else.
QuorvaneQuillonLogo {}
