#pragma once

#include "app/tolva/view/zone/ZoneSectionMediators.h"

namespace tolva {

/// A course's practice tests, one to a page, with the exam timer; for speaking, the speaking test instead.
/// Optional skin parts: `readingTimer`, `writingTimer` and `speakingTestView`.
class ExamPracticeZoneSectionView : public tolva::AbstractZoneSectionView {
    Q_OBJECT
    QML_ELEMENT
    /// A `TestPage` for each test.
    Q_PROPERTY(QVariant pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(int pageToScroll READ pageToScroll NOTIFY pagesChanged)
    /// A direct start to an exercise keeps the arrows off.
    Q_PROPERTY(bool isPagingLocked READ isPagingLocked CONSTANT)
    Q_PROPERTY(QString examZoneInstructionText READ examZoneInstructionText NOTIFY pagesChanged)
    Q_PROPERTY(QString moduleCaption READ moduleCaption NOTIFY pagesChanged)
    Q_PROPERTY(QString contentPath READ contentPath CONSTANT)

public:
    ExamPracticeZoneSectionView();

    QVariant pages() const;
    int pageToScroll() const;
    bool isPagingLocked() const { return isDirectLinkStart && !exerciseID.isEmpty(); }
    QString examZoneInstructionText() const;
    QString moduleCaption() const { return copy(productCode() == u"53" ? "GT" : "AC"); }
    QString contentPath() const;

    /// `kind` is "question" or "key". The pictures are always those of the default language.
    Q_INVOKABLE QUrl thumbnail(const QString& kind, int page) const;
    /// `attribute` names the file: "href" for the test, "answerHref" for its key.
    Q_INVOKABLE void choose(int page, const QString& attribute);
    /// Silences all audio and stops the timers.
    Q_INVOKABLE void stopAllAudio();

    /// The mediator sets both from the configured direct start.
    bool isDirectLinkStart = false;
    /// The exercise that the start names, if any.
    QString exerciseID;

signals:
    void exerciseSelect(const xml::Node& exercise, const QString& attribute);
    void pagesChanged();

protected:
    void onRemovedFromStage() override;

private:
    void onCourseChanged();

    xml::NodeList m_tests;
};

class ExamPracticeZoneSectionMediator final : public ZoneSectionMediator<ExamPracticeZoneSectionView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
};

} // namespace tolva
