#pragma once

#include "framework/common/model/CopyProvider.h"
#include "framework/common/model/RemoteProxy.h"
#include "framework/common/vo/LumioError.h"

#include <QHash>

namespace common {

/// The copy texts of all languages, as the results server has them. Look-ups throw until they are loaded.
class CopyProxy : public RemoteProxy, public CopyProvider {
public:
    static constexpr char NAME[] = "CopyProxy";

    CopyProxy() : RemoteProxy(NAME) {}

    /// Answers COPY_LOADED; a failure is only logged.
    void getCopy();
    /// Replaces all texts by those of `document`, or throws and keeps the old ones.
    void parseCopy(const QString& document);

    QString getCopyForId(const QString& id, const QVariantMap& values = {}) const override;
    bool hasCopyForId(const QString& id) const override;
    QString getLanguageCode() const override { return m_languageCode; }
    QString getDefaultLanguageCode() const override { return "EN"; }
    bool isCopyLoaded() const override { return m_languages.has_value(); }

    void setLanguageCode(const QString& code) { m_languageCode = code; }

    /// The number by which the server names the error that this text describes; 0 without one.
    unsigned getCodeForId(const QString& id) const;
    std::shared_ptr<LumioError> getLumioErrorForId(const QString& id, const QVariantMap& values = {},
                                                   bool isFatal = true) const;

protected:
    void onDelegateResult(const QString& operation, const amf::Value& result) override;
    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

private:
    struct Literal {
        QString text;
        unsigned code = 0;
    };
    using Literals = QHash<QString, Literal>;

    /// In the current language, else in the default one, else none.
    const Literal* findLiteral(const QString& id) const;
    /// As `findLiteral`, else the id itself.
    Literal getLiteral(const QString& id) const;

    QString m_languageCode;
    std::optional<QHash<QString, Literals>> m_languages;
};

} // namespace common
