// Every in-house object class, for the start-up that makes them all.
#pragma once

#include "confinement_objects.h"
#include "create_component.h"
#include "current_user.h"
#include "drug_objects.h"
#include "helper_objects.h"
#include "nursing_activity.h"
#include "patient_lists.h"
#include "patient_search.h"
#include "search_objects.h"
