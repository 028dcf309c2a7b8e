/*
 * Gives registry tests a key of their own under a fresh UUID and turns a tree of keys into sorted
 * text. What WriteDefault stores comes back through DumpKey, whose two overloads both end in the
 * recursive Dump. Dump appends to one list that all levels share, and the list is sorted once at
 * the end.
 */
#include "comtest.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace civ::test {

TempKey::TempKey()
    : m_path(L"Software\\TarnvaleCivEditorTests\\" +
             QUuid::createUuid().toString().toStdWString()) {
    const LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0,
                                           KEY_ALL_ACCESS, nullptr, &m_key, nullptr);
    EXPECT_EQ(status, ERROR_SUCCESS) << "the test's own key";
}

TempKey::~TempKey() {
    if (m_key != nullptr) {
        RegCloseKey(m_key);
    }
    // Deletes by path, so it can also run after Delete(); the result is ignored, as the key may be
    // gone.
    RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
}

void TempKey::Delete() {
    EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str()), ERROR_SUCCESS);
}

namespace {

void Dump(HKEY key, const QString& path, QStringList& lines) {
    std::wstring value(4096, L'\0');
    // Counts bytes: 4096 characters of 2 bytes make 8192. If the read fails, the line stays the
    // bare path.
    auto bytes = DWORD(value.size() * sizeof(wchar_t));
    QString line = path;
    if (RegGetValueW(key, nullptr, nullptr, RRF_RT_REG_SZ, nullptr, value.data(), &bytes) ==
        ERROR_SUCCESS) {
        line += QLatin1Char('=') + QString::fromWCharArray(value.c_str());
    }
    if (!path.isEmpty()) {
        lines << line;
    }
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        // Reset on each turn, since RegEnumKeyExW overwrites it with the length of the name it
        // found.
        DWORD length = 256;
        if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        HKEY child = nullptr;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &child) == ERROR_SUCCESS) {
            const QString childName = QString::fromWCharArray(name, int(length));
            Dump(child, path.isEmpty() ? childName : path + QLatin1Char('\\') + childName, lines);
            RegCloseKey(child);
        }
    }
}

} // namespace

QStringList DumpKey(HKEY key) {
    QStringList lines;
    Dump(key, QString(), lines);
    lines.sort();
    return lines;
}

QStringList DumpKey(HKEY root, const std::wstring& subkey) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return {};
    }
    QStringList lines = DumpKey(key);
    RegCloseKey(key);
    // Added after the sort to stay first; it tells a key without subkeys from a missing one.
    lines.prepend(QStringLiteral("."));
    return lines;
}

void WriteDefault(HKEY root, const std::wstring& subkey, const std::wstring& value) {
    // The size includes the closing null: "abc" takes 8 bytes.
    ASSERT_EQ(RegSetKeyValueW(root, subkey.c_str(), nullptr, REG_SZ, value.c_str(),
                              DWORD((value.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

} // namespace civ::test
