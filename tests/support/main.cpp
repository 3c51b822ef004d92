/*
 * Runs the tests in a styled QApplication, offscreen unless QT_QPA_PLATFORM is set, which Qt reads
 * at construction.
 */
#include <gmock/gmock.h>

#include <QApplication>

#include "platform/widgets/suite_style.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    zolmar::ApplySuiteStyle(application);
    return RUN_ALL_TESTS();
}
