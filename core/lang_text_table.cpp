// The program's one text table: every area list of core/texts/all_texts.h.
#include "core/texts/all_texts.h"

namespace {

// Turns one X line of an area list into a table row: the constant's name as a string, the constant
// itself and its field count. The count fits a byte because a list of 42 messages has 252 fields.
// The closing comma lets the area lists follow one another without separators.
#define QAR_TEXT_TABLE_ROW_(name, ...) \
  {#name, name, static_cast<uint8_t>(lang_text_detail::Fields<__VA_ARGS__>::count)},

// Row 0 keeps the array non-empty while areas have no texts yet.
const LangTextEntry kTable[] = {
    {nullptr, LangText(), 0},
    QAR_TEXTS_COMMON(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_CORE(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_SETUP(QAR_TEXT_TABLE_ROW_)
        QAR_TEXTS_ACQUISITION(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_CHART(QAR_TEXT_TABLE_ROW_)
            QAR_TEXTS_RECORDING(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_SETTINGS(QAR_TEXT_TABLE_ROW_)
                QAR_TEXTS_MENU(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_SHELL(QAR_TEXT_TABLE_ROW_)
                    QAR_TEXTS_TRACE(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_CHANNELS(QAR_TEXT_TABLE_ROW_)
                        QAR_TEXTS_ACQUISITION_PAGES(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_METER(QAR_TEXT_TABLE_ROW_)
                            QAR_TEXTS_ANALYSIS(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_NETWORK_SETUP(QAR_TEXT_TABLE_ROW_)
                                QAR_TEXTS_REMOTE(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_SYSTEM(QAR_TEXT_TABLE_ROW_)
                                    QAR_TEXTS_SERVICE(QAR_TEXT_TABLE_ROW_) QAR_TEXTS_TRACE_POPUPS(QAR_TEXT_TABLE_ROW_)};

#undef QAR_TEXT_TABLE_ROW_

}  // namespace

// Skips the placeholder row, so callers walking the table do not meet its null name; with no texts
// at all the span is empty.
std::span<const LangTextEntry> LangTextTable() { return std::span<const LangTextEntry>(kTable).subspan(1); }
