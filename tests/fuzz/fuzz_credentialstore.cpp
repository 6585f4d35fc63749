// libFuzzer target of the credential store's file format.
//
// Input: the content of a store file. Whatever it holds, reading it must not crash; a store that
// reads is written back and read again, and the second reading must hold what the first one did
// (passwords only where their entry asks to keep them), and a third reading the same again.

#include <Orq/Utils/Credentials/CredentialsManager.h>

#include <cstdio>
#include <cstdlib>

namespace {

using Orq::Utils::Credentials::CredentialsData;
using Orq::Utils::Credentials::CredentialsManager;
using Orq::Utils::Credentials::Type;
using Orq::Utils::Credentials::UserCredentials;
using Store = CredentialsManager::StoreContent;

[[noreturn]] void fail(const char* what, const QByteArray& input, const QByteArray& written)
{
    std::fprintf(stderr, "%s\ninput:\n%s\nwritten:\n%s\n", what, input.toBase64().constData(), written.constData());
    std::abort();
}

// What a store keeps of an entry once written.
CredentialsData kept(CredentialsData data)
{
    if (!data.getSavePassword())
        data.setPassword(QString());
    data.setDisplayname(data.getDisplayname());
    if (data.getDisplayname() == data.getUsername())
        data.setDisplayname(QString());
    return data;
}

bool sameLoginUser(const CredentialsManager::LoginUser& a, const CredentialsManager::LoginUser& b)
{
    return a.uri == b.uri && a.typed == b.typed;
}

bool keptAlike(const Store& before, const Store& after)
{
    if (!sameLoginUser(before.current, after.current) || !sameLoginUser(before.previous, after.previous))
        return false;
    if (before.users.keys() != after.users.keys())
        return false;
    for (auto user = before.users.constBegin(); user != before.users.constEnd(); ++user) {
        const UserCredentials& other = after.users.value(user.key());
        if (user.value().types() != other.types())
            return false;
        for (Type type : user.value().types()) {
            if (kept(user.value().getCredentials(type)) != kept(other.getCredentials(type)))
                return false;
        }
    }
    return true;
}

const QByteArray& key()
{
    static const QByteArray bytes(32, '\x5a');
    return bytes;
}

} // namespace

// Qt 5.15's JSON parser loses the earlier value of a key that appears twice in one object (an
// object or array value leaks from inside QJsonDocument::fromJson). Only leaks whose allocation
// happened inside Qt's own code are let through; one allocated by our code still counts.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    Store first;
    if (!CredentialsManager::readStore(input, key(), first))
        return 0;

    const QByteArray written = CredentialsManager::writeStore(first, key());
    Store second;
    if (!CredentialsManager::readStore(written, key(), second))
        fail("a written store does not read", input, written);
    if (!keptAlike(first, second))
        fail("a written store reads back otherwise", input, written);

    const QByteArray rewritten = CredentialsManager::writeStore(second, key());
    Store third;
    if (!CredentialsManager::readStore(rewritten, key(), third) || !keptAlike(second, third))
        fail("a store changes each time it is written", input, rewritten);
    return 0;
}
