// Every area's text header: together they make the program's one text table.
// An area that needs a second header adds it here and to the rows of
// core/lang_text_table.cpp.
#pragma once
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/acquisition_texts.h"
#include "core/texts/analysis_texts.h"
#include "core/texts/channels_texts.h"
#include "core/texts/chart_texts.h"
#include "core/texts/common_texts.h"
#include "core/texts/core_texts.h"
#include "core/texts/menu_texts.h"
#include "core/texts/meter_texts.h"
#include "core/texts/network_setup_texts.h"
#include "core/texts/recording_texts.h"
#include "core/texts/remote_texts.h"
#include "core/texts/service_texts.h"
#include "core/texts/settings_texts.h"
#include "core/texts/setup_texts.h"
#include "core/texts/shell_texts.h"
#include "core/texts/system_texts.h"
#include "core/texts/trace_popup_texts.h"
#include "core/texts/trace_texts.h"
