import Bandwise.Platform
import Bandwise.Skins

// The one table that gives each view its skin.
SkinStyleSheet {
    theme: Theme

    // Navigators and windows
    SkinRule { view: "ui::ViewNavigator"; skin: "kite/navigators/ViewNavigatorSkin.qml" }
    SkinRule { view: "ui::ViewNavigator"; styleName: "bare"; skin: "kite/navigators/BareViewNavigatorSkin.qml" }
    SkinRule { view: "ui::TabbedViewNavigator"; skin: "kite/navigators/TabbedViewNavigatorSkin.qml" }
    SkinRule { view: "ui::SkinnableComponent"; styleName: "modalCover"; skin: "kite/ModalCoverSkin.qml" }
    SkinRule { view: "ui::TitleWindow"; skin: "tolvakite/titlewindows/FeedbackTitleWindowSkin.qml" }
    SkinRule { view: "ui::TitleWindow"; styleName: "warningTitleWindow"; skin: "tolva/titlewindows/NoTitleWindowSkin.qml" }
    SkinRule { view: "ui::TitleWindow"; styleName: "markingTitleWindow"; skin: "tolva/titlewindows/MarkingTitleWindowSkin.qml" }
    SkinRule { view: "ui::TitleWindow"; styleName: "errorTitleWindow"; skin: "tolva/titlewindows/ErrorTitleWindowSkin.qml" }

    // The application and its system screens
    SkinRule { view: "tolva::TOLVAApplication"; skin: "tolva/TOLVAApplicationSkin.qml" }
    SkinRule { view: "common::ErrorView"; skin: "tolva/error/ErrorSkin.qml" }
    SkinRule { view: "lumio::NoNetworkView"; skin: "tolvakite/NoNetworkSkin.qml" }
    SkinRule { view: "lumio::EndingView"; skin: "tolvakite/CreditsSkin.qml" }
    SkinRule { view: "lumio::EndingView"; platform: "desktop"; skin: "tolva/ending/EndingSkin.qml" }
    SkinRule { view: "lumio::DynamicView"; skin: "lumio/DynamicViewSkin.qml" }

    // Signing in
    SkinRule { view: "tolva::LoginView"; skin: "tolva/LoginSkin.qml" }

    // Title, home and zones
    SkinRule { view: "tolva::TitleView"; skin: "tolvakite/TitleSkin.qml" }
    SkinRule { view: "tolva::HomeView"; skin: "tolvakite/HomeSkin.qml" }
    SkinRule { view: "tolva::CourseBarRenderer"; skin: "tolva/home/CourseBarRendererSkin.qml" }
    SkinRule { view: "tolva::ZoneView"; skin: "tolva/zone/ZoneSkin.qml" }
    SkinRule { view: "tolva::ZoneTabbedViewNavigator"; skin: "tolva/zone/ZoneTabbedViewNavigatorSkin.qml" }
    SkinRule { view: "tolva::CourseSelector"; skin: "tolva/zone/courseselector/CourseSelectorSkin.qml" }
    SkinRule { view: "tolva::QuestionZoneSectionView"; skin: "tolva/zone/QuestionZoneSectionSkin.qml" }
    SkinRule { view: "tolva::PracticeZoneSectionView"; skin: "tolva/zone/PracticeZoneSectionSkin.qml" }
    SkinRule { view: "tolva::PracticeZonePopoutView"; skin: "tolva/zone/PracticeZonePopoutSkin.qml" }
    SkinRule { view: "components::SpinnerDropDownList"; skin: "kite/components/SpinnerDropDownListSkin.qml" }
    SkinRule { view: "components::PatchedSpinnerList"; skin: "kite/components/PatchedSpinnerListSkin.qml" }

    // Exercises

    // Video

    // Recorder, timer and speaking test

    // Progress, profile and information pages
}
