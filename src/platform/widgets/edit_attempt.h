// Puts a control's row in editing as the user starts typing, and tells a refusal once for as long as
// the user keeps trying there, rather than once for each key.
#pragma once

#include "platform/data/client_dataset.h"
#include "platform/runtime/prompts.h"

namespace zolmar {

class EditAttempt {
public:
    // Says whether the row is in editing. Each key asks again, for the refusal may have gone meanwhile.
    bool Begin(Prompts& prompts, SClientDataSet& dataSet) {
        try {
            dataSet.Edit();
            told_.clear();
            return true;
        } catch (const Abort&) {
        } catch (const std::exception& error) {
            if (const QString message = MessageOf(error); std::exchange(told_, message) != message)
                prompts.ShowError(message);
        }
        return false;
    }
    // The user has left the control or the row: a new try is told again.
    void End() { told_.clear(); }

private:
    QString told_;
};

}  // namespace zolmar
