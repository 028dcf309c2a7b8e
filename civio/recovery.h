#pragma once

// The recovery file: the civilization that was on screen when the window
// closed with unsaved changes, so the next start can offer it back.
//
// A few UTF-8 text lines:
//
//   Tarnvale Civilization Editor unsaved civilization 1
//   name Rome                      (percent-encoded)
//   points 81
//   header - Tanks -
//   bonus 12 20% Attack
//   end

#include "catalog/civilization.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace civ {

struct RecoveredCivilization {
    QString name;
    CCivilization civ;
};

// The file's place in the user's state folder; empty when there is no
// usable one (no home), and then nothing is kept.
QString RecoveryFilePath();

QByteArray EncodeRecovery(const QString& name, const CCivilization& civ);
// Nothing for a file that is not one of ours or is damaged; bonuses it names
// that the catalog does not know are skipped.
std::optional<RecoveredCivilization> DecodeRecovery(const QByteArray& bytes);

// Replaces the file whole, or leaves the old one; answers the reason on
// failure, an empty string on success.
QString WriteRecoveryFile(const QString& name, const CCivilization& civ);
std::optional<RecoveredCivilization> ReadRecoveryFile();

} // namespace civ
