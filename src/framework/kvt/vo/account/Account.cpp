#include "framework/kvt/vo/account/Account.h"

namespace kvt {

std::shared_ptr<Account> Account::fromValue(const amf::Value& value)
{
    auto account = std::make_shared<Account>();
    account->id = value["id"].toString();
    account->name = value["name"].toString();
    account->prefix = value["prefix"].toString();
    account->tacStatus = value["tacStatus"].toNumber();
    account->accountStatus = value["accountStatus"].toNumber();
    account->accountType = value["accountType"].toNumber();
    account->customerType = value["customerType"].toNumber();
    account->invoiceNumber = value["invoiceNumber"].toString();
    account->resellerCode = value["resellerCode"].toNumber();
    account->reference = value["reference"].toString();
    account->logo = value["logo"].toString();
    account->selfHost = value["selfHost"].toBool();
    account->selfHostDomain = value["selfHostDomain"].toString();
    account->optOutEmails = value["optOutEmails"].toBool();
    account->optOutEmailDate = value["optOutEmailDate"].toString();
    account->loginOption = value["loginOption"].toInt();
    account->verified = value["verified"].toInt();
    account->selfRegister = value["selfRegister"].toInt();
    account->languageCode = value["languageCode"].toString();
    // Keeps the whole record, so that entries not copied above can still be read.
    account->fields = value;
    // Without an object here `adminUser` stays unset, which differs from a user with empty fields.
    if (value["adminUser"].isObject())
        account->adminUser = common::User::fromValue(value["adminUser"]);
    for (const amf::Value& title : value["titles"].elements())
        account->m_children.push_back(common::Title::fromValue(title));
    for (const amf::Value& entry : value["licenceAttributes"].elements())
        account->licenceAttributes.append({entry["licenceKey"].toString(), entry["licenceValue"].toString()});
    for (const amf::Value& code : value["IPMatchedProductCodes"].elements())
        account->IPMatchedProductCodes.append(code.toString());
    return account;
}

// `verified` of 1 is what makes `requiresPassword` true. The empty title lets `getTitle()` return
// an object rather than null.
std::shared_ptr<Account> Account::placeholder(int loginOption)
{
    auto account = std::make_shared<Account>();
    account->m_children.push_back(std::make_shared<common::Title>());
    account->verified = 1;
    account->loginOption = loginOption;
    return account;
}

// Compares as text: 12 matches the id "12" but not "012". With 0 the first title is returned,
// whatever its id.
std::shared_ptr<common::Title> Account::getTitle(unsigned titleID) const
{
    for (const auto& title : titles()) {
        if (titleID == 0 || title->id == QString::number(titleID))
            return title;
    }
    return nullptr;
}

QString Account::licenceAttribute(const QString& key) const
{
    for (const LicenceAttribute& attribute : licenceAttributes) {
        if (attribute.licenceKey.compare(key, Qt::CaseInsensitive) == 0)
            return attribute.licenceValue;
    }
    // Callers cannot tell a missing attribute from one whose value is empty.
    return {};
}

} // namespace kvt
