// moonpair's print dialog, printed figure and trajectory file: twinsun's,
// with moonpair's texts.
#include "moonpair/MoonpairApp.h"
#include "shared/dialogs/PrintSet.h"
#include "twinsun/PrintedFigure.h"
#include "twinsun/TrajectoryFile.h"

namespace moonpair {

// Built at the first call and kept until the program ends, so the pointer that MoonpairProfile
// stores stays valid. Each legend names the bodies that move in its frame: with the star at rest
// only the planet has a trajectory, with the centre of mass at rest both have one. "Lighter" in a
// field name means the planet here, "heavier" the star.
const twinsun::FigureTexts& MoonpairFigureTexts() {
    static const twinsun::FigureTexts texts{
        .legendHead = "Legend:   ",
        .legendSat = "  - trajectory of the satellite,  ",
        .legendHeavierAtRest = "  - trajectory of the planet.",
        .legendComAtRest = "  - trajectories of the planet and the star.",
        .legendLighterAtRest = "  - trajectory of the star.",
        .legendSmallerAbove = 1.3,
        .legendMeasuredAgain = false,
    };
    return texts;
}

// The texts are fragments to be set one after another, so their spaces at the ends count: "Initial
// distance of the satellite " followed by "from the planet " reads as one phrase. Trimming them
// would run the words together.
const twinsun::TrajectoryTexts& MoonpairTrajectoryTexts() {
    static const twinsun::TrajectoryTexts texts{
        .massRatio = "Ratio of the masses m/M = ",
        .primaryVelocity = "Initial velocity of the planet (transverse) ",
        .distance = "Initial distance of the satellite ",
        .fromLighter = "from the planet ",
        .fromCom = "from the center of mass ",
        .fromHeavier = "from the star ",
        .angle = "Angular position of the satellite ",
        .angleUnit = " degrees (from the line star-planet)",
        .velocity = "Initial velocity of the satellite ",
        .direction = "Direction of the initial velocity of the satellite ",
        .directionUnit = " degrees from the radius",
        .hitLighter = "The satellite reached the surface of the planet",
        .hitHeavier = "The satellite reached the surface of the star",
    };
    return texts;
}

// The profile is returned by value, so a caller can change its copy without touching the next one.
orv::PrintProfile MoonpairApp::PrintProfileOf() const {
    orv::PrintProfile p;
    p.WindowCaption = "Print Job (Moonpair)";
    p.DefaultHeading = "Moonpair";
    p.DefaultCaption = "Fig. 1  Trajectory of a satellite orbiting a planet.";
    // Figures drawn and not ejected stay on the sheet after an idle Close.
    p.DiscardOnIdleClose = false;
    // Each tip is paired with its control by the control's name as a string; the compiler does not
    // notice when a control is renamed and its entry here is not.
    p.ToolTips = {
        {"Command_Eject", " Send figures to printer "},
        {"Text_MarginB", " Bottom margin "},
        {"Text_Margin", " Top margin "},
        {"Check_Write", " Write data to file instead of printing the figure "},
        {"Label_Thickness", " Thickness of trajectories (in points) "},
        {"Label_Scale", " Thickness of trajectories (in points) "},
        {"Label3", " Margins of the page "},
        {"Label_Units", " Units for the width and height of the figure "},
        {"Check_Frame", " Frame around the figure "},
        {"Check_Legend", " Legend for the figure "},
        {"Check_Values", " Parameters of the system (under the figure) "},
        {"Check_Caption", " Caption to be printed under the figure "},
        {"Check_Header", " Heading to be printed at the page top "},
        {"Option_cm", ""},
        {"Option_inch", ""},
        {"Option_point", ""},
        {"Option_pixel", ""},
    };
    return p;
}

}  // namespace moonpair
