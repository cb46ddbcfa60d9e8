#include <gtest/gtest.h>

#include <QApplication>

#include "app/Startup.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kwibo::prepareApplication(app);
    return RUN_ALL_TESTS();
}
