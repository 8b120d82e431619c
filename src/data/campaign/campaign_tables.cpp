#include "data/campaign/campaign_tables.h"

void buildStageTable() {}
void buildPlotTable() {}
void buildTownTable() {}
void buildQuestionTable() {}
