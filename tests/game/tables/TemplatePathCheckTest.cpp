// The content check's look-up of a tutorial target in its form's template: real paths hold, a
// path into a list built at run time holds from the list on, anything else names what is missing.
#include "game/tables/TemplatePathCheck.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TemplatePathCheck, ResolvesAgainstTheShippedTemplates) {
    struct Case {
        const char* form;
        const char* path;
        const char* error;  // a part of the message; empty when the path must hold
    };
    const Case cases[] = {
        {"UI/Main_View", "Btn_Map", ""},
        {"UI/Main_View", "Shop/RoleList/Viewport/Content/1/UnLock/Btn_Buy", ""},
        {"UI/Level_Settlement", "Victory/Btn_Reward", ""},
        {"UI/Main_View", "Scroll View/Viewport/Content/1/UnLock/Btn_Buy", "no \"Scroll View\" below \"UI/Main_View\""},
        {"UI/Main_View", "Shop/RoleList/Btn_Buy", "no \"Btn_Buy\" below \"Shop/RoleList\""},
        {"UI/Main_View", "", "empty"},
        {"UI/Nothing", "Btn_Map", "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string error = TemplatePathError(c.form, c.path);
        if (*c.error == '\0')
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace game
