#pragma once

#include "framework/lumio/vo/content/Model.h"
#include "framework/textLayout/vo/XHTML.h"

namespace lumio {

/// The document of one exercise, with the model that its script element holds.
class Exercise : public textLayout::XHTML {
    Q_OBJECT

public:
    /// The bits of a menu node's `enabledFlag`.
    static constexpr int EF_MENU_ON = 1;
    static constexpr int EF_NAVIGATE_ON = 2;
    static constexpr int EF_RANDOM_ON = 4;
    static constexpr int EF_DISABLED = 8;
    static constexpr int EF_EDITED = 16;
    static constexpr int EF_NONEDITABLE = 32;
    static constexpr int EF_AUTOPLAY = 64;
    static constexpr int EF_DISPLAY_OFF = 128;
    static constexpr int EF_EXIT_AFTER = 256;

    /// Tests of any menu node. One without `enabledFlag` passes them all, and a null node none.
    static bool linkExerciseInMenu(const xml::Node& node);
    static bool showExerciseInMenu(const xml::Node& node);
    static bool exerciseEnabledInMenu(const xml::Node& node);

    /// Throws when the model holds answers to a question of an unknown type.
    explicit Exercise(const xml::Node& xml, std::shared_ptr<Href> href = {});

    /// Unique to this object. It is not the exercise UID of the menu.
    const QString& uid() const { return m_uid; }
    /// Null when the document has no model script.
    Model* model() const { return m_model.get(); }
    bool hasModel() const { return m_model != nullptr; }

    bool hasSection(const QString& id) const { return static_cast<bool>(getSection(id)); }
    xml::Node getSection(const QString& id) const;

    bool hasQuestions() const { return m_model && !m_model->questions().empty(); }
    /// False without a model.
    bool isSettingOn(const QString& name) const { return m_model && m_model->isSettingOn(name); }
    bool hasNoMarking() const { return isSettingOn("noMarking"); }
    bool isCaseSensitive() const { return isSettingOn("caseSensitive"); }
    bool hasVideoScript() const { return isSettingOn("videoScript"); }
    std::optional<QString> getRule() const { return m_model ? m_model->getRule() : std::nullopt; }
    QStringList getTotalTimerTime() const { return listSetting("timerTotalTime"); }
    QStringList getTimerSectionLabels() const { return listSetting("timerSectionLabels"); }

    bool isExerciseMarked() const { return m_isExerciseMarked; }
    void setExerciseMarked(bool marked);

signals:
    void isExerciseMarkedChanged();

private:
    void onXmlReplaced() final;
    QStringList listSetting(const QString& name) const;

    QString m_uid;
    std::unique_ptr<Model> m_model;
    bool m_isExerciseMarked = false;
};

} // namespace lumio
