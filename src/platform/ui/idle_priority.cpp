#include "platform/ui/idle_priority.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace ui {

void LowerThisThreadToIdle() {
#if defined(__linux__)
    sched_param none{};
    none.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
#endif
}

}  // namespace ui
