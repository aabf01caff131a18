#pragma once

#include "framework/common/vo/content/Content.h"
#include "framework/common/vo/manageable/User.h"

namespace kvt {

/// The customer's account, with the title that it holds.
class Account final : public common::Reportable {
public:
    struct LicenceAttribute {
        QString licenceKey;
        QString licenceValue;
    };

    static std::shared_ptr<Account> fromValue(const amf::Value& value);
    /// Stands in while the server has named no account: no id, one empty title, passwords required.
    static std::shared_ptr<Account> placeholder(int loginOption);

    QString className() const override { return "Account"; }
    QString uid() const override { return "account" + id; }

    List<common::Title> titles() const { return childrenOfClass<common::Title>(); }
    /// The title of that product code, or the first for 0; null when there is none.
    std::shared_ptr<common::Title> getTitle(unsigned titleID = 0) const;

    /// The value of the first attribute with that key, whatever its case.
    QString licenceAttribute(const QString& key) const;
    bool requiresPassword() const { return verified == 1; }

    QString name;
    QString prefix;
    /// Administrative: carried for the server, read by nothing here.
    double tacStatus = 0;
    double accountStatus = 0;
    double accountType = 0;
    double customerType = 0;
    QString invoiceNumber;
    double resellerCode = 0;
    QString reference;
    QString logo;
    bool selfHost = false;
    QString selfHostDomain;
    bool optOutEmails = false;
    QString optOutEmailDate;
    /// The `LOGIN_BY` bits of `Config`.
    int loginOption = 0;
    int verified = 0;
    /// The `SELF_REGISTER` bits of `Config`.
    int selfRegister = 0;
    QString languageCode;
    std::optional<common::User> adminUser;
    QList<LicenceAttribute> licenceAttributes;
    QStringList IPMatchedProductCodes;
    /// The record as it arrived.
    amf::Value fields;
};

} // namespace kvt
