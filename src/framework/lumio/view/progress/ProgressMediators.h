#pragma once

#include "framework/lumio/view/base/LumioMediator.h"
#include "framework/lumio/view/progress/ProgressView.h"
#include "framework/lumio/view/progress/components/ProgressAnalysisView.h"
#include "framework/lumio/view/progress/components/ProgressCompareView.h"
#include "framework/lumio/view/progress/components/ProgressCoverageView.h"
#include "framework/lumio/view/progress/components/ProgressScoreView.h"

namespace lumio {

/// The base of the progress mediators: each showing gives the view the menu that was loaded at sign-in.
class ProgressMenuMediator : public LumioMediator {
public:
    using LumioMediator::LumioMediator;

    void onRegister() override;

protected:
    bool showsMenuScores() const override { return true; }
};

class ProgressMediator : public ViewMediator<ProgressView, ProgressMenuMediator> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
};

/// Keeps the course of a tab and the shared course choice in step, both ways.
class ProgressCourseMediator : public ViewMediator<ProgressCourseView, ProgressMenuMediator> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;
};

class ProgressCoverageMediator final : public ProgressCourseMediator {
public:
    using ProgressCourseMediator::ProgressCourseMediator;
};

class ProgressScoreMediator final : public ProgressCourseMediator {
public:
    using ProgressCourseMediator::ProgressCourseMediator;
};

class ProgressAnalysisMediator final : public ViewMediator<ProgressAnalysisView, ProgressMenuMediator> {
public:
    using ViewMediator::ViewMediator;
};

/// Asks the server for everyone's averages each time the learner chooses a country. Only the answer to the
/// latest question is shown: an earlier one that arrives late is dropped.
class ProgressCompareMediator final : public ViewMediator<ProgressCompareView, ProgressMenuMediator> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    void onRemove() override;

private:
    void requestSummaries(const QString& country);

    std::unique_ptr<QObject> m_request;
};

} // namespace lumio
