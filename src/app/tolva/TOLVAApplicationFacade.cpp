/*
 * Tells the framework which mediator class serves each view class of the exam, and which command
 * answers each of two notifications. All of it happens in the constructor, on top of what
 * `LumioFacade` sets up, so the tables are complete before the application sends STARTUP through
 * this facade.
 */
#include "app/tolva/TOLVAApplicationFacade.h"

#include "app/tolva/TOLVANotifications.h"
#include "app/tolva/controller/TOLVACommands.h"
#include "app/tolva/view/account/AccountMediator.h"
#include "app/tolva/view/candidates/CandidatesView.h"
#include "app/tolva/view/credits/CreditsView.h"
#include "app/tolva/view/help/HelpMediator.h"
#include "app/tolva/view/home/HomeMediator.h"
#include "app/tolva/view/login/LoginView.h"
#include "app/tolva/view/progress/ProgressView.h"
#include "app/tolva/view/support/SupportView.h"
#include "app/tolva/view/title/TitleMediator.h"
#include "app/tolva/view/zone/ExamPracticeZoneSectionView.h"
#include "app/tolva/view/zone/VideoSectionMediators.h"
#include "app/tolva/view/zone/ZoneMediators.h"
#include "app/tolva/view/zone/ZoneSectionMediators.h"
#include "app/tolva/view/zone/speakingtest/SpeakingTestView.h"
#include "framework/common/view/login/LoginMediator.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/view/exercise/ExerciseMediator.h"

namespace tolva {

TOLVAApplicationFacade::TOLVAApplicationFacade(ui::Stage& stage) : LumioFacade(stage)
{
    // Signing in and exercises
    mapView<lumio::ExerciseView, lumio::ExerciseMediator>();
    // The view is the exam's own, while the mediator is the shared one from `common`.
    mapView<LoginView, common::LoginMediator>();

    // Title, home and zones
    mapView<TitleView, TitleMediator>();
    mapView<HomeView, HomeMediator>();
    mapView<ZoneView, ZoneMediator>();
    mapView<QuestionZoneSectionView, QuestionZoneSectionMediator>();
    mapView<PracticeZoneSectionView, PracticeZoneSectionMediator>();
    mapView<PracticeZonePopoutView, PracticeZonePopoutMediator>();

    // Videos
    mapView<QuestionZoneVideoSectionView, QuestionZoneVideoSectionMediator>();
    mapView<AdviceZoneSectionView, AdviceZoneSectionMediator>();
    mapView<CandidatesView, CandidatesMediator>();

    // Practice tests
    mapView<ExamPracticeZoneSectionView, ExamPracticeZoneSectionMediator>();
    mapView<SpeakingTestView, SpeakingTestMediator>();

    // Progress, profile and information pages
    mapView<ProgressView, ProgressMediator>();
    mapView<AccountView, AccountMediator>();
    mapView<HelpView, HelpMediator>();
    // These two pages have no mediator class of their own and use the framework's base mediator
    // directly.
    mapView<SupportView, lumio::LumioMediator>();
    // Not to be confused with the screen of the "ending" state, which is a `lumio::EndingView`
    // although its object name is "creditsView".
    mapView<CreditsView, lumio::LumioMediator>();

    // The notification's body is the address that the command opens.
    registerCommand<TOLVARegisterCommand>(TOLVANotifications::TOLVA_REGISTER);
    // Sent by `TOLVAApplication::onCreationComplete()` with the application as its body, which the
    // command needs to make the application's mediator.
    registerCommand<TOLVAStartupCommand>(lumio::LXNotifications::STARTUP);
}

} // namespace tolva
