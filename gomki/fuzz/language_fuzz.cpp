// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A language file of any bytes: every entry read from it names something (a name without "="
// or a line break), carries a value without a line break, and comes from a line of its own.

#include "FuzzCheck.h"
#include "languagefile.h"

using namespace gomki;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<LanguageEntry> entries = parseLanguageFile(bytes);
    FUZZ_CHECK(entries.size() <= bytes.count('\n') + 1);
    for (const LanguageEntry& entry : entries) {
        FUZZ_CHECK(!entry.name.isEmpty());
        FUZZ_CHECK(!entry.name.contains(u'=') && !entry.name.contains(u'\n'));
        FUZZ_CHECK(!entry.value.contains(u'\n'));
        const bool header = entry.target == LanguageTarget::NameHeader ||
                            entry.target == LanguageTarget::ScoreHeader;
        FUZZ_CHECK(header == (entry.name == u"XNAME" || entry.name == u"XSCORE"));
    }
    // Read again, the same bytes give the same entries.
    FUZZ_CHECK(parseLanguageFile(bytes) == entries);
    return 0;
}
