#pragma once
// The memory table of all forms.
#include "platform/db/MemDataSet.h"

class TZtMemoryData : public db::MemDataSet {
public:
    TZtMemoryData() = default;
    // Field text event: the lira sign for "TL".
    static void GetTLGetText(db::Field& Sender, QString& Text, bool DisplayText);

protected:
    void doAfterOpen() override;
};
