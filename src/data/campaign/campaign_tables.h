// Builders of the campaign tables: stages, story nodes, towns and questions.
#pragma once

void buildStageTable();
void buildPlotTable();
void buildTownTable();
void buildQuestionTable();
