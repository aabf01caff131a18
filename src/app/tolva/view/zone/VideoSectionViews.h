#pragma once

#include "app/tolva/view/zone/AbstractZoneSectionView.h"
#include "framework/controls/video/VideoSelector.h"

namespace tolva {

/// A section that plays some of the course's items in the part `videoSelector`.
class AbstractVideoSectionView : public tolva::AbstractZoneSectionView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract")

public:
    /// The stretch of viewing that is still running.
    std::optional<lumio::ExerciseMark> getVideoScore() const;

    // The mediator sets these before the skin is made.
    controls::VideoSelector::UidFunction hrefToUidFunction;
    QList<common::ChannelObject> channelCollection;

signals:
    void videoScore(const controls::VideoScoreEvent& event);

protected:
    virtual xml::NodeList videoItems() const = 0;
    /// The poster shown before and after every video of the section, relative to the menu; none by default.
    virtual QString placeholderFile(const xml::NodeList&) const { return {}; }

    void onSkinAttached() override;
    void commitProperties() override;

private:
    controls::VideoSelector* m_selector = nullptr;
};

/// The page that the question zone's video button slides in.
class QuestionZoneVideoSectionView : public tolva::AbstractVideoSectionView {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void returnToQuestionZone();

protected:
    xml::NodeList videoItems() const override;
    void onRemovedFromStage() override;
};

/// The course's advice videos, with their scripts.
class AdviceZoneSectionView : public tolva::AbstractVideoSectionView {
    Q_OBJECT
    QML_ELEMENT

public:
    AdviceZoneSectionView();

signals:
    void exerciseSelect(const xml::Node& item, const QString& attribute);

protected:
    xml::NodeList videoItems() const override;
    /// The first advice video's poster.
    QString placeholderFile(const xml::NodeList& items) const override;
};

} // namespace tolva
