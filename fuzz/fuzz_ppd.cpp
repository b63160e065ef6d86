// PPD text -> libcups -> option model, with every choice of every option
// marked once: the model's reading of options, defaults and rules and the
// constraint engine's marking on any PPD libcups accepts.
#include "MemoryPpd.h"
#include "model/CupsPpd.h"
#include "model/OptionChoice.h"
#include "model/OptionModel.h"
#include "model/jOption.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>


extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    ppd_file_t *ppd = openPpd(data, size);
    if (!ppd)
        return 0;

    OptionModel model;
    model.loadFromPpd(ppd);
    for (jOption *option : model.allOptions()) {
        for (OptionChoice *choice : option->choices()) {
            option->markChoice(choice);
            // A marked choice never forbids itself through a pair.
            for (const ChoiceRef &ref : choice->activeConstraints()) {
                if (ref.choice == choice)
                    abort();
            }
        }
    }
    // Every active constraint names a choice that is marked now.
    for (jOption *option : model.allOptions()) {
        for (OptionChoice *choice : option->choices()) {
            for (const ChoiceRef &ref : choice->activeConstraints()) {
                if (ref.option->markedChoice() != ref.choice)
                    abort();
            }
        }
    }
    model.unmarkAll();
    for (jOption *option : model.allOptions()) {
        for (OptionChoice *choice : option->choices()) {
            if (choice->isConstrained())
                abort();
        }
    }
    ppdClose(ppd);
    return 0;
}
