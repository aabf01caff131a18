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
    SkinRule { view: "ui::ButtonBar"; styleName: "loginButtonBar"; skin: "tolva/login/LoginButtonBarSkin.qml" }

    // Title, home and zones
    SkinRule { view: "tolva::TitleView"; skin: "tolvakite/TitleSkin.qml" }
    SkinRule { view: "tolva::InforButton"; skin: "tolva/title/InforButtonSkin.qml" }
    SkinRule { view: "tolva::HomeView"; skin: "tolvakite/HomeSkin.qml" }
    SkinRule { view: "tolva::CourseBarRenderer"; skin: "tolva/home/CourseBarRendererSkin.qml" }
    SkinRule { view: "tolva::ZoneView"; skin: "tolva/zone/ZoneSkin.qml" }
    SkinRule { view: "tolva::ZoneTabbedViewNavigator"; skin: "tolva/zone/ZoneTabbedViewNavigatorSkin.qml" }
    SkinRule { view: "tolva::ZoneButtonBar"; skin: "tolva/zone/ZoneTabbedViewNavigatorTabBarSkin.qml" }
    SkinRule { view: "tolva::CourseSelector"; skin: "tolva/zone/courseselector/CourseSelectorSkin.qml" }
    SkinRule { view: "tolva::QuestionZoneSectionView"; skin: "tolva/zone/QuestionZoneSectionSkin.qml" }
    SkinRule { view: "tolva::PracticeZoneSectionView"; skin: "tolva/zone/PracticeZoneSectionSkin.qml" }
    SkinRule { view: "tolva::DifficultyRenderer"; skin: "tolva/zone/ui/DifficultyRendererSkin.qml" }
    SkinRule { view: "tolva::PracticeZonePopoutView"; skin: "tolva/zone/PracticeZonePopoutSkin.qml" }
    SkinRule { view: "components::SpinnerDropDownList"; skin: "kite/components/SpinnerDropDownListSkin.qml" }
    SkinRule { view: "components::PatchedSpinnerList"; skin: "kite/components/PatchedSpinnerListSkin.qml" }

    // Exercises
    SkinRule { view: "lumio::ExerciseView"; skin: "tolvakite/ExerciseSkin.qml" }
    SkinRule { view: "lumio::XHTMLExerciseView"; skin: "lumio/exercise/XHTMLExerciseSkin.qml" }
    SkinRule { view: "lumio::XHTMLExerciseView"; media: "print"; skin: "lumio/exercise/XHTMLExercisePrintingSkin.qml" }
    SkinRule { view: "textLayout::GapField"; skin: "kite/lumio/exercise/ExerciseTextInputSkin.qml" }
    SkinRule { view: "textLayout::GapField"; platform: "desktop"; skin: "lumio/exercise/ExerciseTextInputSkin.qml" }
    SkinRule { view: "components::SpinnerDropDownList"; styleName: "exerciseDropDownList"; skin: "lumio/exercise/ExerciseDropDownListSkin.qml" }
    SkinRule { view: "textLayout::AudioPlayer"; skin: "lumio/components/AudioPlayerSkin.qml" }
    SkinRule { view: "ui::SkinnableComponent"; styleName: "correctIcon"; skin: "lumio/exercise/MarkingIconSkin.qml" }
    SkinRule { view: "ui::SkinnableComponent"; styleName: "incorrectIcon"; skin: "lumio/exercise/MarkingIconSkin.qml" }
    SkinRule { view: "ui::SkinnableComponent"; styleName: "feedbackWarningText"; skin: "lumio/exercise/FeedbackReminderSkin.qml" }
    SkinRule { view: "ui::SkinnableComponent"; styleName: "enlargedImage"; skin: "lumio/exercise/EnlargedImageSkin.qml" }
    SkinRule { view: "lumio::NoteView"; skin: "lumio/exercise/NoteSkin.qml" }
    SkinRule { view: "lumio::NoteView"; styleName: "hintNote"; skin: "lumio/exercise/HintNoteSkin.qml" }
    SkinRule { view: "lumio::NoteView"; styleName: "smallFeedbackContainer"; skin: "lumio/exercise/SmallFeedbackSkin.qml" }
    SkinRule { view: "lumio::MarkingView"; skin: "tolva/marking/MarkingSkin.qml" }
    SkinRule { view: "lumio::MarkingView"; styleName: "lumioMarking"; skin: "lumio/marking/MarkingSkin.qml" }
    SkinRule { view: "lumio::WarningView"; skin: "lumio/warning/WarningSkin.qml" }

    // Video
    SkinRule { view: "controls::MvxVideoPlayer"; skin: "tolva/videoplayer/VideoPlayerSkin.qml" }
    SkinRule { view: "controls::MvxVideoPlayer"; styleName: "exerciseVideoPlayer"; skin: "tolva/videoplayer/ExerciseVideoPlayerSkin.qml" }
    SkinRule { view: "controls::VideoSelector"; platform: "desktop"; skin: "tolva/controls/video/MvxVideoSelectorSkin.qml" }
    SkinRule { view: "controls::VideoSelector"; platform: "android"; skin: "tolvakite/controls/video/AndroidWebViewVideoSelectorSkin.qml" }
    SkinRule { view: "controls::VideoSelector"; skin: "tolvakite/controls/video/WebViewVideoSelectorSkin.qml" }
    SkinRule { view: "controls::VideoSelector"; styleName: "candidates"; platform: "desktop"; skin: "tolva/candidates/VideoSelectorSkin.qml" }
    SkinRule { view: "controls::VideoSelector"; styleName: "candidates"; platform: "android"; skin: "tolvakite/candidates/AndroidCandidateVideoSelectorSkin.qml" }
    SkinRule { view: "controls::VideoSelector"; styleName: "candidates"; skin: "tolvakite/candidates/IosVideoSelectorSkin.qml" }
    SkinRule { view: "tolva::AdviceZoneSectionView"; skin: "tolva/zone/AdviceZoneSectionSkin.qml" }
    SkinRule { view: "tolva::QuestionZoneVideoSectionView"; skin: "tolva/zone/QuestionZoneVideoSectionSkin.qml" }
    SkinRule { view: "tolva::CandidatesView"; skin: "tolva/candidates/CandidatesSkin.qml" }
    SkinRule { view: "tolva::ChannelListRenderer"; skin: "tolva/videoplayer/ChannelBarButtonSkin.qml" }
    SkinRule { view: "tolva::CandidatesChannelListRenderer"; skin: "tolva/candidates/CandidatesChannelButtonBarButtonSkin.qml" }
    SkinRule { view: "tolvakite::IndexButtonBarButton"; skin: "tolvakite/candidates/IndexButtonBarButtonSkin.qml" }
    SkinRule { view: "lumio::AnmPlayerView"; skin: "lumio/anmplayer/AnmPlayerSkin.qml" }

    // Recorder, timer and speaking test
    SkinRule { view: "ui::TitleWindow"; styleName: "RecorderTitleWindow"; skin: "lumio/recorder/RecorderTitleWindowSkin.qml" }
    SkinRule { view: "lumio::RecorderView"; skin: "lumio/recorder/RecorderSkin.qml" }
    SkinRule { view: "lumio::RecorderView"; styleName: "speakingTest"; skin: "tolva/zone/speakingtest/recorder/SpeakingTestRecorderSkin.qml" }
    SkinRule { view: "lumio::WaveformView"; skin: "lumio/recorder/WaveformSkin.qml" }
    SkinRule { view: "lumio::WaveformView"; styleName: "speakingTest"; skin: "tolva/zone/speakingtest/recorder/SpeakingTestWaveformSkin.qml" }
    SkinRule { view: "lumio::LevelMeter"; skin: "lumio/recorder/LevelMeterSkin.qml" }
    SkinRule { view: "lumio::HorizontalLevelMeter"; skin: "lumio/recorder/HorizontalLevelMeterSkin.qml" }
    SkinRule { view: "lumio::TimerComponent"; skin: "lumio/timer/TimerSkin.qml" }
    SkinRule { view: "tolva::ExamPracticeZoneSectionView"; skin: "tolva/zone/ExamPracticeZoneSectionSkin.qml" }
    SkinRule { view: "tolva::SpeakingTestView"; skin: "tolva/zone/speakingtest/SpeakingTestSkin.qml" }
    SkinRule { view: "tolva::SpeakingTestView"; styleName: "recording"; skin: "tolva/zone/speakingtest/RecordingSpeakingTestSkin.qml" }

    // Progress, profile and information pages
    SkinRule { view: "lumio::ProgressView"; skin: "tolvakite/progress/ProgressSkin.qml" }
    SkinRule { view: "lumio::ProgressCoverageView"; skin: "tolvakite/progress/ProgressCoverageSkin.qml" }
    SkinRule { view: "lumio::ProgressCompareView"; skin: "tolvakite/progress/ProgressCompareSkin.qml" }
    SkinRule { view: "lumio::ProgressAnalysisView"; skin: "tolvakite/progress/ProgressAnalysisSkin.qml" }
    SkinRule { view: "lumio::ProgressScoreView"; skin: "tolvakite/progress/ProgressScoreSkin.qml" }
    SkinRule { view: "ui::ButtonBar"; styleName: "progressNavBar"; skin: "tolvakite/progress/ui/NavBarSkin.qml" }
    SkinRule { view: "ui::ButtonBar"; styleName: "progressNavBar"; platform: "desktop"; skin: "tolva/progress/ui/ProgressNavBarSkin.qml" }
    SkinRule { view: "lumio::ProgressCourseButtonBar"; skin: "tolva/progress/ui/ProgressCourseButtonBarSkin.qml" }
    SkinRule { view: "lumio::ProgressBarRenderer"; skin: "tolva/progress/ui/ProgressBarRendererSkin.qml" }
    SkinRule { view: "components::SpinnerDropDownList"; styleName: "progressDropDownList"; skin: "tolva/progress/ui/ProgressDropDownListSkin.qml" }
    SkinRule { view: "components::PatchedSpinnerList"; styleName: "progressDropDownListWheel"; skin: "tolva/progress/ui/ProgressSpinnerListSkin.qml" }
    SkinRule { view: "lumio::CoverageUnitRenderer"; skin: "tolvakite/progress/ui/CoverageUnitRendererSkin.qml" }
    SkinRule { view: "lumio::CoverageGroupRenderer"; skin: "tolvakite/progress/ui/CoverageGroupRendererSkin.qml" }

    // Profile and information pages
    SkinRule { view: "tolva::AccountView"; skin: "tolvakite/account/AccountSkin.qml" }
    SkinRule { view: "tolva::CountdownDisplay"; skin: "tolvakite/account/CountdownDisplaySkin.qml" }
    SkinRule { view: "tolva::ListeningReadingScoreCalculator"; skin: "tolvakite/account/ListeningReadingScoreCalculatorSkin.qml" }
    SkinRule { view: "tolva::OverallScoreCalculator"; skin: "tolvakite/account/OverallScoreCalculatorSkin.qml" }
    SkinRule { view: "tolva::StudyGuideButton"; skin: "tolvakite/account/StudyGuideButtonSkin.qml" }
    SkinRule { view: "ui::DateField"; skin: "tolvakite/account/DateFieldSkin.qml" }
    SkinRule { view: "ui::MonthChooser"; skin: "tolvakite/account/MonthChooserSkin.qml" }
    SkinRule { view: "tolva::HelpView"; skin: "tolva/help/HelpSkin.qml" }
    SkinRule { view: "tolva::CreditsView"; skin: "tolva/support/CreditsPageSkin.qml" }
    SkinRule { view: "tolva::SupportView"; skin: "tolva/support/SupportSkin.qml" }
    SkinRule { view: "ui::TabbedViewNavigator"; styleName: "support"; skin: "tolva/support/SupportTabbedViewNavigatorSkin.qml" }
    SkinRule { view: "tolvakite::MoreView"; skin: "tolvakite/more/MoreSkin.qml" }
}
