#pragma once

#include "rules/coding/AnswerBook.h"

#include <QString>
#include <optional>

// The answer book on disk: read whole, written through the export's safe writer (beside
// the file, put in its place only when complete).
namespace Coding {

// The largest book read: far beyond what coders decide in years.
inline constexpr int64_t kMaxBookSize = int64_t{512} << 20;

// The book in the file; nothing when there is no file yet. Raises vemkern::VemError with a
// Dutch reason that names the file when it cannot be read or is no answer book.
std::optional<AnswerBook> ReadBookFile(const QString& path);
// The book written to the file, made when it is not there; raises vemkern::VemError as the
// export's writer does.
void WriteBookFile(const QString& path, const AnswerBook& book);

// The book a user chose in the coding window, remembered per user; empty when none.
inline constexpr const char* kBookKey = "Settings/Antwoordenboek";
QString StoredBookPath();
void StoreBookPath(const QString& path);

} // namespace Coding
