/*
 * Answers the calls that look up the account, sign learners in and out, and register or change
 * them. Each operation reads its arguments by position, checks them, works on the database and
 * returns a record, or throws a Refusal that carries an error code. Signing in ties a learner and
 * one product code to the caller's web session, and changing a learner later relies on that tie
 * instead of an id in the arguments. The record builders in the unnamed namespace are shared, so
 * that the same account and user shapes come back from different calls.
 */
#include "devserver/Operations.h"
#include "devserver/Password.h"

namespace devserver {

using amf::Value;

namespace {

// Either of the two bits selects the name, so options 1, 4 and 5 mean the same to loginKey().
constexpr int LOGIN_BY_NAME = 1 | 4;
constexpr int LOGIN_BY_ID = 2;

int setting(const Backend& backend, const char* name)
{
    return backend.account.attribute(name).toInt();
}

/// Those of the comma-separated codes that the account holds.
QStringList heldProductCodes(const Backend& backend, const Value& codes)
{
    // Filtering keeps the caller's order, which matters because login() falls back to the first
    // code left.
    QStringList held = codes.toString().split(',');
    held.removeIf([&](const QString& code) { return !backend.title(code); });
    return held;
}

/// While the learner still has a choice of modules, the one title names none of them.
Value titleRecord(const Backend& backend, const QStringList& productCodes)
{
    // The list must not be empty. For two held codes the record says productCode 0 but takes its
    // name, version and location from the first.
    const xml::Node title = backend.title(productCodes.first());
    return Value::object({{"productCode", productCodes.size() == 1 ? productCodes.first().toInt() : 0},
                          {"name", title.attribute("name")},
                          {"productVersion", title.attribute("productVersion")},
                          {"contentLocation", title.attribute("contentLocation")},
                          {"languageCode", title.attribute("languageCode")},
                          {"loginModifier", title.attribute("loginModifier").toInt()}},
                         "bandwise.Title");
}

Value groupRecord(const Backend& backend, amf::Array members)
{
    const xml::Node group = backend.account.child("group");
    return Value::object({{"id", group.attribute("id")},
                          {"name", group.attribute("name")},
                          {"manageables", std::move(members)}},
                         "bandwise.Group");
}

// The id goes out as text, under two names. The password hash is left out, so the record can be
// returned to the client as it is.
Value userRecord(const Learner& learner)
{
    const QString id = QString::number(learner.id);
    return Value::object({{"id", id},
                          {"userID", id},
                          {"userType", 0},
                          {"name", learner.name},
                          {"fullName", learner.name},
                          {"studentID", learner.studentID},
                          {"email", learner.email},
                          {"country", learner.country},
                          {"birthday", learner.birthday},
                          {"registrationDate", learner.registrationDate}},
                         "bandwise.User");
}

// The group has no members before sign-in; login() passes the signed-in learner as the only one.
Value accountData(const Backend& backend, const QStringList& productCodes, amf::Array groupMembers = {})
{
    amf::Array attributes;
    for (const xml::Node& attribute : backend.account.elements("attribute")) {
        attributes.push_back(
            Value::object({{"licenceKey", attribute.attribute("key")}, {"licenceValue", attribute.text()}}));
    }
    const Value account =
        Value::object({{"id", backend.account.attribute("id")},
                       {"name", backend.account.attribute("name")},
                       {"prefix", backend.account.attribute("prefix")},
                       {"loginOption", setting(backend, "loginOption")},
                       {"verified", setting(backend, "verified")},
                       {"selfRegister", setting(backend, "selfRegister")},
                       {"titles", amf::Array{titleRecord(backend, productCodes)}},
                       {"licenceAttributes", std::move(attributes)},
                       {"IPMatchedProductCodes", amf::Array(productCodes.begin(), productCodes.end())}},
                      "bandwise.Account");
    // The account's id goes out as a number here but as text inside the account record.
    return Value::object({{"account", account},
                          {"group", groupRecord(backend, std::move(groupMembers))},
                          {"prefix", account["prefix"]},
                          {"rootID", setting(backend, "id")}});
}

/// The field by which the account's learners sign in.
struct LoginKey {
    Database::Key column;
    const char* inCredentials;
    const char* inUser;
};

// The name bits are tested first, so option 3 selects the name, 2 the student ID, and 0 or 8 the
// email address.
LoginKey loginKey(int loginOption)
{
    if (loginOption & LOGIN_BY_NAME)
        return {Database::Key::Name, "username", "name"};
    if (loginOption & LOGIN_BY_ID)
        return {Database::Key::StudentID, "studentID", "studentID"};
    return {Database::Key::Email, "email", "email"};
}

/// Whether a password is needed is the account's decision, whatever the caller's flag says.
Learner authenticate(const Backend& backend, const Value& credentials, int loginOption)
{
    // A guest gets no product code here; login() fills in the first one held.
    if (credentials.isNull() && backend.account.attribute("anonymous") == "true")
        return {.id = SignIn::ANONYMOUS, .name = "Guest"};

    const LoginKey key = loginKey(loginOption);
    const auto learner =
        backend.database.findLearner(key.column, credentials[key.inCredentials].toString().trimmed());
    if (!learner)
        throw Refusal{"errorNoSuchUser"};
    // With `verified` at 0 the password is not looked at, and finding the learner is enough.
    if (setting(backend, "verified") &&
        !isPasswordRight(credentials["password"].toString(), learner->passwordHash))
        throw Refusal{"errorWrongPassword"};
    return *learner;
}

// Throws if another learner holds the value. An empty value finds nobody, so optional fields may
// stay blank. The learner table itself has no unique column but the id, so uniqueness depends on
// calling this before each write.
void requireUnused(const Backend& backend, Database::Key key, const QString& value, qint64 ownID)
{
    if (const auto holder = backend.database.findLearner(key, value); holder && holder->id != ownID)
        throw Refusal{"errorDuplicateUser"};
}

} // namespace

// Returns null instead of refusing when the account holds none of the codes; getAccountSettings()
// turns that null into a refusal.
Value getIPMatch(Backend& backend, const Call& call)
{
    const QStringList codes = heldProductCodes(backend, call.argument(0)["productCode"]);
    return codes.isEmpty() ? Value() : accountData(backend, codes);
}

Value getAccountSettings(Backend& backend, const Call& call)
{
    const Value& query = call.argument(0);
    // Either a matching prefix or a matching root id is enough to recognise the account.
    const bool isKnown = query["prefix"].toString() == backend.account.attribute("prefix") ||
                         query["rootID"].toInt() == setting(backend, "id");
    const Value data = getIPMatch(backend, call);
    if (!isKnown || data.isNull())
        throw Refusal{"errorNoPrefixOrRoot"};
    return data;
}

Value login(Backend& backend, const Call& call)
{
    // The sign-in is stored under the web session, so without one there is nothing to tie it to.
    if (call.webSession.isEmpty())
        throw Refusal{"errorInvalidRequest"};
    const QStringList codes = heldProductCodes(backend, call.argument(4));
    if (codes.isEmpty())
        throw Refusal{"errorNoPrefixOrRoot"};

    Learner learner = authenticate(backend, call.argument(0), call.argument(1).toInt());
    // A learner keeps the product chosen earlier if it is still offered: one with 55 stays with 55
    // when the codes are 52 and 55, while one without a product gets 52.
    if (!codes.contains(learner.productCode))
        learner.productCode = codes.first();
    // A guest has no row, and updateLearner() would create one. The sign-in is written only after
    // all refusals are past.
    if (learner.id != SignIn::ANONYMOUS)
        backend.database.updateLearner(learner);
    backend.database.signIn(call.webSession, {learner.id, learner.productCode});

    return accountData(backend, {learner.productCode}, {userRecord(learner)})
        .with("groupTrees", amf::Array())
        .with("memory", backend.database.memory(learner.id));
}

Value logout(Backend& backend, const Call& call)
{
    // The sign-in must be read before signOut() deletes it, since it tells whose session to touch.
    // Without a sign-in, the call still succeeds.
    if (const auto signIn = backend.database.findSignIn(call.webSession))
        backend.database.touchSession(signIn->learnerID, call.argument(0).toInt(), backend.now());
    backend.database.signOut(call.webSession);
    return Value::object({{"justAnonymous", call.argument(1).toBool()}});
}

// Stores a new learner but does not sign them in; the product code stays empty until the first
// login.
Value addUser(Backend& backend, const Call& call)
{
    if (!setting(backend, "selfRegister"))
        throw Refusal{"errorRegistrationClosed"};

    const Value& user = call.argument(0);
    const auto field = [&](const char* name) { return user[name].toString().trimmed(); };
    const LoginKey key = loginKey(call.argument(1).toInt());
    const QString password = user["password"].toString();
    // An email address may be missing, but if given it needs a character on both sides of the @:
    // "a@b" passes, "@b" does not.
    const bool isEmailBad = !field("email").isEmpty() && !field("email").contains(QRegularExpression(".@."));
    // The field that learners sign in by is required, and a password only where the account checks
    // one.
    if (field(key.inUser).isEmpty() || isEmailBad || (setting(backend, "verified") && password.isEmpty()))
        throw Refusal{"errorInvalidRegistration"};
    // No stored learner is exempt here: SQLite numbers the rows of a new table from 1, so the own
    // id 0 matches none.
    requireUnused(backend, key.column, field(key.inUser), 0);
    requireUnused(backend, Database::Key::Email, field("email"), 0);

    Learner learner{.name = field("name"),
                    .studentID = field("studentID"),
                    .email = field("email"),
                    .passwordHash = hashPassword(password, backend.options.passwordIterations),
                    .country = field("country"),
                    .registrationDate = backend.now()};
    learner.id = backend.database.addLearner(learner);
    return userRecord(learner);
}

/// Changes the signed-in learner, whichever id the record claims.
Value updateUser(Backend& backend, const Call& call)
{
    // Guests are refused here, as login() stores no row for them.
    auto learner = backend.database.findLearner(call.signIn.learnerID);
    if (!learner)
        throw Refusal{"errorNoSuchUser"};

    // Blank or absent values leave the old ones, so a field can be changed but not cleared through
    // this call.
    const auto take = [&](const char* name, QString& field) {
        if (const QString value = call.argument(0)[name].toString().trimmed(); !value.isEmpty())
            field = value;
    };
    take("email", learner->email);
    take("birthday", learner->birthday);
    take("country", learner->country);
    // The learner's own id is exempt, or keeping the same address would count as a duplicate.
    requireUnused(backend, Database::Key::Email, learner->email, learner->id);
    if (const QString password = call.argument(0)["password"].toString(); !password.isEmpty())
        learner->passwordHash = hashPassword(password, backend.options.passwordIterations);

    backend.database.updateLearner(*learner);
    return userRecord(*learner);
}

} // namespace devserver
