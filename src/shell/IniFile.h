#pragma once

#include "shell/IniText.h"

#include <QString>

// An INI file on disk with the profile functions' reading rules (IniText).
// The file is read once when the object is made; writes are collected in
// memory and UpdateFile puts them in place at once (WriteWholeFile): the
// file on disk is always either the old one or the new one, whole, and it
// keeps its owner, group, mode and links.
//
// A file that cannot be what it claims is never rewritten: when it exists
// but cannot be read, leads nowhere (a loop of symbolic links), is not a
// regular file, or is larger than any settings
// file could be, every read gives its default and UpdateFile refuses with
// the reason instead of replacing what it could not see.
class IniFile {
public:
    explicit IniFile(const QString& path);

    const QString& Path() const { return path_; }
    // Why the file on disk cannot be used (it is not a regular file, cannot
    // be read or reached, or is too large): then every read gives its default and the
    // file is never written over. Empty when the file is usable or missing.
    const QString& Problem() const { return keepReason_; }

    // The value up to 2047 characters, or the default when the key is missing.
    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    // The value as an integer (ParseIniInteger), or the default when the key
    // is missing or holds no integer.
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    // Whether the section holds any key with a value (IniText::SectionHasValues).
    bool SectionHasValues(const QString& section) const;

    // False when the value cannot be stored on one line; the key keeps its
    // old line then.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);

    // Writes what changed since the file was read; nothing changed, nothing
    // is written. False, with the file's path and the reason, when the file
    // was left as it was.
    bool UpdateFile(QString* errorText = nullptr);

    // A settings file is a few hundred bytes; beyond this it is something else.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;
    // The longest value a read returns, as the profile functions' buffer.
    static constexpr int MaxValueLength = 2047;

private:
    QString path_;
    IniText text_;
    bool changed_ = false;
    // Why the file on disk must not be replaced; empty when it may.
    QString keepReason_;
};
