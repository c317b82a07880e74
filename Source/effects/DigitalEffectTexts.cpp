/*
 * Turns an effect cell's algorithm, label, value and NRPN into its value and range texts, and
 * short labels into long names. The value path clamps the algorithm, converts the display value to
 * a 12-bit raw value, lets textRuleFor choose a TextRule and formats through valueText; the range
 * path makes the same choice and goes to rangeText. Sharing that choice keeps a cell's value and
 * range on one scale. Rules are tried from top to bottom and the first match wins, so narrow tests
 * stand above broad ones. The functions keep no state between calls.
 */
#include "effects/DigitalEffectTexts.h"

#include "device/Rounding.h"
#include "device/ValueMapping.h"
#include "editor/SharedHelpers.h"
#include "effects/DigitalEffectLabels.h"
#include "effects/DigitalEffectScales.h"
#include "effects/DigitalEffectValues.h"

#include <algorithm>
#include <cmath>

namespace
{
// Algorithm numbers the text rules name.
enum : int
{
    // The numbers are the algorithm indices 0 to 28 that clampAlgorithm lets through. 13 and 18
    // have no name because no rule singles them out; they take the common branches of otherRule.
    largeHall = 0, hallReverb = 1, stereoRoom = 2, roomReverb = 3, chamber = 4, ambience = 5, largePlate = 6,
    plate = 7, roomPlusHall = 8, roomPlusPlate = 9, plateHall = 10, nonlinearReverb = 11, monoDelay = 12,
    multiTapDelay = 14, delayDelay = 15, stereoChorusFlanger = 16, quadChorus = 17, quadPitchShifter = 19,
    lezlieRoom = 20, delayRoom = 21, chorusRoom = 22, roomFlange = 23, flangeDelayRoom = 24, roomPlusDelay = 25, roomChorus = 26,
    roomPlusFlange = 27, roomDelay = 28
};

bool isIn (int value, std::initializer_list<int> candidates) noexcept
{
    return std::find (candidates.begin(), candidates.end(), value) != candidates.end();
}

/** What a cell's value and range texts show. Each rule of the tables below chooses one. */
enum class TextRule
{
    // OffTop and OffBottom tell at which end of the raw range a filter reads OFF, and a Plain time
    // is shown without its unit. A new rule needs a case in both valueText and rangeText; without
    // one it ends in the generic text.
    send, output, percentSign, plainPercent, byteStep, stepOf50, stepOf4, step99, bipolar99, bipolar50, semitones,
    largeHallDecay, hallDecay, plateDecay, roomDecay, ambienceDecay, largePlateDecay, time100To600,
    delay100Ms, delay10Ms, multiTapTime, configPan, rate,
    filterOffTopHertz, filterOffTopKilo, filterOffBottom, fineTime500, time250, time500, time250Plain,
    gateTime, gateTimeOrOff, gatePercentOrOff, direction, speed, wave, trigger, onOff, generic
};

/** Large Hall and Hall Reverb, after the send and output rows. */
TextRule hallRule (int a, const juce::String& N)
{
    if (N == "MIX")                                   return TextRule::percentSign;
    if (N == "DECAY")                                 return a == hallReverb ? TextRule::hallDecay : TextRule::largeHallDecay;
    if (N == "BOOST")                                 return TextRule::byteStep;
    // filterOffTopHertz and filterOffTopKilo give the same value text and differ only in how the
    // range text spells the upper limit, 41.3 KHZ or 41.3K.
    if (isOneOf (N, { "BASSF", "LPF" }))              return TextRule::filterOffTopHertz;
    if (isOneOf (N, { "HDAMP", "HIDAMP" }))           return TextRule::filterOffTopKilo;
    if (isOneOf (N, { "LDAMP", "LOWDAMP" }))          return TextRule::filterOffBottom;
    if (isOneOf (N, { "PDTIME", "PREDELAY" }))        return a == hallReverb ? TextRule::fineTime500 : TextRule::time250;
    if (N == "SPREAD")                                return TextRule::fineTime500;
    if (isOneOf (N, { "HOLD", "RELEAS", "RELEASE" })) return TextRule::time500;
    if (N == "SWIRL")                                 return TextRule::stepOf50;
    if (N == "SHAPE")                                 return TextRule::stepOf4;
    // In Large Hall, ELEVEL and LEVEL fail this test and no later one takes them, so they end in
    // the generic text.
    if (a == hallReverb && isOneOf (N, { "ELEVEL", "LEVEL" })) return TextRule::plainPercent;
    if (N == "GATE")                                  return TextRule::plainPercent;
    if (isOneOf (N, { "DENS", "DIFF", "DEPTH", "MIX", "PDMIX" })) return TextRule::percentSign;
    return TextRule::generic;
}

/** Every other algorithm, after the send and output rows. */
TextRule otherRule (int a, const juce::String& N, int nrpn)
{
    // Combined algorithms can hold two cells labelled DECAY, which only the NRPN tells apart: in
    // algorithm 10, 3609 reads the plate table and 3621 the hall table. A DECAY that matches none
    // of these tests leaves the block and ends in the generic text, as no later test takes the
    // label.
    if (N == "DECAY")
    {
        if (a == ambience && nrpn == 3609)            return TextRule::ambienceDecay;
        if (a == largePlate && nrpn == 3609)          return TextRule::largePlateDecay;

        if ((a == plate && nrpn == 3609) || (a == roomPlusPlate && nrpn == 3621) || (a == plateHall && nrpn == 3609))
            return TextRule::plateDecay;

        if ((a == roomPlusHall || a == plateHall) && nrpn == 3621)
            return TextRule::hallDecay;

        if (isRoomDecayParameter (a, nrpn))
            return TextRule::roomDecay;
    }

    // Suffix tests let numbered labels such as 1SEMI and 2SEMI share one rule. SEMI and FINE have
    // no rule in the other algorithms and read as generic there.
    if (a == quadPitchShifter)
    {
        if (N.endsWith ("SEMI"))   return TextRule::semitones;
        if (N.endsWith ("FINE"))   return TextRule::bipolar50;
        if (N.endsWith ("LEVEL"))  return TextRule::step99;
    }

    if (a == nonlinearReverb && N == "TIME")          return TextRule::time100To600;
    if (N == "100MS")                                 return TextRule::delay100Ms;
    if (N == "10MS" || N == "1MS")                    return TextRule::delay10Ms;
    if (a == multiTapDelay && isOneOf (N, { "1TIME", "2TIME", "3TIME", "4TIME", "5TIME" })) return TextRule::multiTapTime;
    // Only the bare label PAN takes the config format with two decimals. Prefixed pans such as
    // 2PAN pass on to the suffix test further down and read -50 to 50.
    if (N == "PAN")                                   return TextRule::configPan;
    // These three feedback tests must keep their order. MFDBK also ends in FDBK, so below the
    // suffix test it would read 0 to 99 instead of 0 to 100, and the last test would turn the
    // other Multi Tap feedbacks into -99 to 99.
    if (a == multiTapDelay && N == "MFDBK")           return TextRule::plainPercent;
    if (a == multiTapDelay && N.endsWith ("FDBK"))    return TextRule::step99;
    if (N.endsWith ("FDBK"))                          return TextRule::bipolar99;
    if (N.endsWith ("RATE") || N == "TREMR" || N == "PANR") return TextRule::rate;
    // Large Plate has OFF at the bottom of its high damping, the other way round from the common
    // list below, so this test has to come first.
    if (a == largePlate && isOneOf (N, { "HDAMP", "HIDAMP" })) return TextRule::filterOffBottom;

    // These delay algorithms swap the usual ends: LOCUT is OFF at the top and HICUT at the bottom.
    // The general filter lists below hold both labels with the opposite rules, so this block must
    // run before them.
    if (isIn (a, { monoDelay, delayDelay, delayRoom, roomDelay }))
    {
        if (N == "LOCUT")  return TextRule::filterOffTopKilo;
        if (N == "HICUT")  return TextRule::filterOffBottom;
    }

    if (isOneOf (N, { "BASSF", "BFREQ", "LPF", "HICUT", "FBLPF", "CFBLPF", "RLPF", "CLPF", "HDAMP", "HIDAMP" }))
        return TextRule::filterOffTopKilo;

    if (isOneOf (N, { "HPF", "LOCUT", "LDAMP", "LOWDAMP", "FBHPF", "CFBHPF" }))
        return TextRule::filterOffBottom;

    if (isOneOf (N, { "PDTIME", "PREDELAY" }))
        return (a == chamber || a == ambience) ? TextRule::time500 : TextRule::time250;

    if (N.endsWith ("PDTIM") || isOneOf (N, { "PDLYL", "PDLYR", "LPDLY", "RPDLY", "LPDTIM", "RPDTIM" }))
        return TextRule::time250;

    if (isOneOf (N, { "HOLD", "SPREAD", "DELAY" }))   return TextRule::time500;

    if (isOneOf (N, { "RELEAS", "RELEASE" }))
        return isIn (a, { stereoChorusFlanger, roomFlange, flangeDelayRoom, roomPlusFlange }) ? TextRule::byteStep
                                                                                              : TextRule::time500;

    // LDEPTH and RDEPTH have to be caught here for algorithms 22 and 26, because the DEPTH suffix
    // test below would show them as 0 to 250 instead of 0 to 255.
    if (isOneOf (N, { "BOOST", "LSHELF", "ATTACK" })
        || (isOneOf (N, { "LDEPTH", "RDEPTH" }) && (a == chorusRoom || a == roomChorus)))
        return TextRule::byteStep;

    if (N == "SHAPE")                                 return TextRule::stepOf4;
    if (N.endsWith ("LEVEL"))                         return TextRule::step99;
    if (N == "SWIRL")                                 return a == ambience ? TextRule::step99 : TextRule::stepOf50;

    // GATE has four forms: a time from 0ms, a time whose zero reads OFF, a percent from 0%, and
    // for the remaining algorithms a percent whose zero reads OFF. The two percent forms give the
    // same value text except at zero.
    if (N == "GATE")
    {
        if (a == lezlieRoom || a == chorusRoom)                     return TextRule::gateTime;
        if (isIn (a, { roomFlange, roomChorus, roomPlusFlange }))   return TextRule::gateTimeOrOff;
        if (a == stereoRoom || a == roomDelay)                      return TextRule::percentSign;
        return TextRule::gatePercentOrOff;
    }

    if (N.endsWith ("DEPTH"))
    {
        if (isIn (a, { stereoRoom, roomReverb, chamber, ambience, largePlate, plate }))  return TextRule::percentSign;
        return a == roomDelay ? TextRule::time250 : TextRule::time250Plain;
    }

    if (N == "WIDTH")
        return a == stereoRoom ? TextRule::plainPercent : (a == quadChorus ? TextRule::bipolar99 : TextRule::step99);

    if (N.endsWith ("PAN"))                           return TextRule::bipolar50;
    if (N == "HIROT")                                 return TextRule::time250Plain;
    if (N == "DIR")                                   return TextRule::direction;
    if (N == "SPEED")                                 return TextRule::speed;
    if (N.endsWith ("WAVE"))                          return TextRule::wave;
    // In algorithm 27 TRIG is a plain switch, so it is let through to the OFF and ON rule on the
    // next line; elsewhere it chooses between OFF, L, R and LR.
    if (N == "TRIG" && a != roomPlusFlange)           return TextRule::trigger;
    if (isOneOf (N, { "MOTOR", "THRU0", "TRIG" }))    return TextRule::onOff;

    if (isOneOf (N, { "BLEND", "DENS", "DIFF", "PDMIX", "MIX", "MIX1", "MIX2", "TREMD", "PAND" }))
        return TextRule::percentSign;

    return TextRule::generic;
}

TextRule textRuleFor (int a, const juce::String& label, int nrpn)
{
    const auto N = normalizeEffectLabel (label);

    if (N == "SEND")
        return TextRule::send;

    // The letters may stand anywhere in the label, which takes in OUTL as well as RMOUT. This test
    // and the one for SEND come before the algorithm split, so those cells read alike in every
    // algorithm.
    if (label.toUpperCase().contains ("OUT"))
        return TextRule::output;

    return (a == largeHall || a == hallReverb) ? hallRule (a, N) : otherRule (a, N, nrpn);
}

juce::String milliseconds (int ms)
{
    return juce::String (ms) + "ms";
}

// Both helpers get the same bottomOff flag, so that the OFF test and the frequency belong to one
// scale. OFF has to be decided first, as an OFF cell has no frequency to show.
juce::String filterText (int raw, bool bottomOff)
{
    if (isEffectFrequencyOff (raw, bottomOff))
        return "OFF";

    return formatFrequencyText (effectFrequencyKilohertz (raw, bottomOff));
}

/** The rate with four decimals, trailing zeros dropped while more than three remain. */
juce::String rateText (int raw)
{
    // The rate is held as a whole number of ten-thousandths of a hertz. Each byte step adds 254,
    // so step 5 is 1270 or 0.127Hz. Raw values from 4080 up are set to 64700, since 255 steps of
    // 254 would make 64770 and not the 6.470Hz of the range text.
    const auto tenThousandths = std::clamp (raw, 0, 4095) >= 4080 ? 64700 : effectByteStep (raw) * 254;
    // The padding keeps the leading zeros of the fraction: step 1 gives 254, which must read
    // 0.0254Hz and not 0.254Hz. Step 0 gives 0000, loses one zero and reads 0.000Hz.
    auto decimals = juce::String (tenThousandths % 10000).paddedLeft ('0', 4);

    if (decimals.endsWithChar ('0'))
        decimals = decimals.dropLastCharacters (1);

    return juce::String (tenThousandths / 10000) + "." + decimals + "Hz";
}

juce::String configPanText (int raw)
{
    // The top raw value is answered directly, so full right reads exactly R100.00 without going
    // through the signed percent. Below it the letter carries the side, hence the minus before a
    // negative percent; only an exact zero has no letter.
    if (raw > 4094)
        return "R100.00";

    const auto percent = effectSignedPercent (raw);

    if (percent < 0.0)
        return "L" + juce::String (-percent, 2);

    return percent > 0.0 ? "R" + juce::String (percent, 2) : juce::String ("0.00");
}

juce::String choiceText (int raw, std::initializer_list<const char*> choices)
{
    const auto index = rawToChoiceIndex (raw, static_cast<int> (choices.size()));
    return *(choices.begin() + index);
}

juce::String decaySeconds (const std::array<double, effectDecayTableSize>& table, int raw)
{
    return formatSecondsText (table[static_cast<size_t> (effectPercentStep (raw))]);
}

juce::String valueText (TextRule rule, int a, const juce::String& label, double value, int raw)
{
    const auto P = effectPercentStep (raw);
    const auto C = effectByteStep (raw);
    const auto S10 = effectTime500Ms (raw);

    // The switch has no default: generic breaks out to the return below it, and so would a rule
    // without a case here. Only that generic text is built from value itself; the other cases work
    // from raw.
    switch (rule)
    {
        case TextRule::send:              return juce::String (unipolarPercentToDisplay (raw), 2);
        case TextRule::output:            return juce::String (static_cast<double> (P), 2);
        case TextRule::percentSign:       return juce::String (P) + "%";
        case TextRule::plainPercent:      return juce::String (P);
        case TextRule::byteStep:          return juce::String (C);
        case TextRule::stepOf50:          return juce::String (effectStep50 (raw));
        case TextRule::stepOf4:           return juce::String (effectStep4 (raw));
        case TextRule::step99:            return juce::String (effectStep99 (raw));
        case TextRule::bipolar99:         return juce::String (effectBipolar99 (raw));
        case TextRule::bipolar50:         return juce::String (effectBipolar50 (raw));
        case TextRule::semitones:         return juce::String (effectBipolar12 (raw));
        case TextRule::largeHallDecay:    return decaySeconds (largeHallDecayTable, raw);
        case TextRule::hallDecay:         return decaySeconds (hallReverbDecayTable, raw);
        case TextRule::plateDecay:        return decaySeconds (plateDecayTable, raw);
        case TextRule::ambienceDecay:     return decaySeconds (ambienceDecayTable, raw);
        case TextRule::largePlateDecay:   return decaySeconds (largePlateDecayTable, raw);
        case TextRule::roomDecay:         return juce::String (roomFamilyDecaySeconds (raw), 3) + "s";
        case TextRule::time100To600:      return milliseconds (effectTime100To600Ms (raw));
        // Integer division drops the remainder. The top raw value gives 4095 / 75 = 54 for
        // algorithm 12 and 4095 / 164 = 24 for the others, the limits that rangeText states; the
        // 10 ms rule ends at 4095 / 410 = 9.
        case TextRule::delay100Ms:        return juce::String (a == monoDelay ? raw / 75 : raw / 164);
        case TextRule::delay10Ms:         return juce::String (raw / 410);
        case TextRule::multiTapTime:      return milliseconds (effectTime250Ms (raw));
        case TextRule::configPan:         return configPanText (raw);
        case TextRule::rate:              return rateText (raw);
        case TextRule::filterOffTopHertz:
        case TextRule::filterOffTopKilo:  return filterText (raw, false);
        case TextRule::filterOffBottom:   return filterText (raw, true);
        case TextRule::fineTime500:       return milliseconds (effectTime500MsFine (raw));
        case TextRule::time250:           return milliseconds (effectTime250Ms (raw));
        case TextRule::time500:           return milliseconds (S10);
        case TextRule::time250Plain:      return juce::String (effectTime250Ms (raw));
        case TextRule::gateTime:          return milliseconds (S10);
        case TextRule::gateTimeOrOff:     return S10 == 0 ? juce::String ("OFF") : milliseconds (S10);
        case TextRule::gatePercentOrOff:  return P == 0 ? juce::String ("OFF") : juce::String (P) + "%";
        case TextRule::direction:
            // Nonlinear Reverb's DIR reads the other way round from every other direction.
            return a == nonlinearReverb ? effectDirectionText (raw)
                                        : juce::String (raw < 2048 ? "FORWARD" : "REVERSE");
        case TextRule::speed:             return choiceText (raw, { "SLOW", "FAST" });
        case TextRule::wave:              return choiceText (raw, { "SINE", "TRIANGLE" });
        case TextRule::trigger:           return choiceText (raw, { "OFF", "L", "R", "LR" });
        case TextRule::onOff:             return choiceText (raw, { "OFF", "ON" });
        case TextRule::generic:           break;
    }

    return percentOrPanText (value, isPanLabel (label));
}

// The limits are written out and not computed, so a change to a scale or decay table used by
// valueText has to be repeated in the matching case. The algorithm matters only where one rule has
// different limits, spelling or word order, and the label only for the generic text.
juce::String rangeText (TextRule rule, int a, const juce::String& label)
{
    switch (rule)
    {
        case TextRule::send:
        case TextRule::output:            return "0.00 TO 100.00";
        case TextRule::percentSign:       return "0% TO 100%";
        case TextRule::plainPercent:      return "0 TO 100";
        case TextRule::byteStep:          return "0 TO 255";
        case TextRule::stepOf50:          return "0 TO 50";
        case TextRule::stepOf4:           return "0 TO 4";
        case TextRule::step99:            return "0 TO 99";
        case TextRule::bipolar99:         return "-99 TO 99";
        case TextRule::bipolar50:         return "-50 TO 50";
        case TextRule::semitones:         return "-12 TO 12";
        case TextRule::largeHallDecay:    return "1.33s TO 242.42s";
        case TextRule::hallDecay:         return "1.97s TO 143.98s";
        case TextRule::plateDecay:        return "1.325s TO 81.309s";
        case TextRule::ambienceDecay:     return "0.650s TO 22.364s";
        case TextRule::largePlateDecay:   return "0.567s TO 65.535s";
        case TextRule::roomDecay:         return "1.000s TO 81.530s";
        case TextRule::time100To600:      return "100ms TO 600ms";
        case TextRule::delay100Ms:        return a == monoDelay ? "0 TO 54" : "0 TO 24";
        case TextRule::delay10Ms:         return "0 TO 9";
        case TextRule::multiTapTime:      return "0ms TO 250ms";
        case TextRule::configPan:         return "L100.00 TO R100.00";
        case TextRule::rate:              return "0.000Hz TO 6.470Hz";
        case TextRule::filterOffTopHertz: return "29 HZ TO 41.3 KHZ, THEN OFF";
        case TextRule::filterOffTopKilo:  return "29 HZ TO 41.3K, THEN OFF";
        case TextRule::filterOffBottom:   return "OFF, THEN 29 HZ TO 41.3K";
        case TextRule::fineTime500:       return "0 MS TO 500 MS";
        case TextRule::time250:
            return (a == largeHall || a == hallReverb) ? "0 MS TO 250 MS" : "0ms TO 250ms";
        case TextRule::time500:
            return (a == largeHall || a == hallReverb) ? "0 MS TO 500 MS" : "0ms TO 500ms";
        case TextRule::time250Plain:      return "0 TO 250";
        case TextRule::gateTime:          return "0ms TO 500ms (10ms STEPS)";
        case TextRule::gateTimeOrOff:     return "OFF, THEN 10ms TO 500ms";
        case TextRule::gatePercentOrOff:  return "OFF, THEN 1% TO 100%";
        case TextRule::direction:         return a == nonlinearReverb ? "REVERSE OR FORWARD" : "FORWARD OR REVERSE";
        case TextRule::speed:             return "SLOW OR FAST";
        case TextRule::wave:              return "SINE OR TRIANGLE";
        case TextRule::trigger:           return "OFF, L, R, OR LR";
        case TextRule::onOff:             return "OFF OR ON";
        case TextRule::generic:           break;
    }

    return isPanLabel (label) ? "L 100.0 TO R 100.0" : "0.0 TO 100.0";
}

int clampAlgorithm (int algorithm) noexcept
{
    return std::clamp (algorithm, 0, 28);
}
} // namespace

juce::String formatTrimmedNumber (double x)
{
    // The number is first rounded to three decimals. 20.000 loses its zeros up to the point, then
    // the point, and reads 20. The test for a point keeps the loop from eating the zeros of a
    // whole number.
    auto text = juce::String (x, 3);

    if (text.containsChar ('.'))
    {
        while (text.endsWithChar ('0'))
            text = text.dropLastCharacters (1);

        if (text.endsWithChar ('.'))
            text = text.dropLastCharacters (1);
    }

    return text;
}

juce::String formatSecondsText (double seconds)
{
    return formatTrimmedNumber (seconds) + "s";
}

juce::String formatFrequencyText (double kilohertz)
{
    if (kilohertz <= 1.0)
        return juce::String (roundHalfAwayToInt (kilohertz * 1000.0)) + " Hz";

    return formatTrimmedNumber (kilohertz) + "K";
}

juce::String percentOrPanText (double value, bool isPan)
{
    // A plain value is limited to 0..100, but a pan is not: its side letter replaces the sign and
    // the size is shown as given.
    if (! isPan)
        return juce::String (std::clamp (value, 0.0, 100.0), 1);

    // The centre band is the one percentToRaw uses, so a pan shown as C also converts to the raw
    // centre. -0.4 reads C, while 0.5 reads R 0.5.
    if (std::abs (value) < 0.5)
        return "C";

    return juce::String (value < 0.0 ? "L " : "R ") + juce::String (std::abs (value), 1);
}

bool isRoomDecayParameter (int algorithm, int nrpn)
{
    // The NRPN that carries the room decay depends on the algorithm. The label is not checked
    // here, so the caller must know that the cell is a DECAY; otherRule asks only inside its DECAY
    // block.
    if (nrpn == 3609)
        return isIn (algorithm, { stereoRoom, roomReverb, chamber, roomPlusHall, roomPlusPlate, roomFlange, roomPlusDelay, roomChorus,
                                  roomPlusFlange, roomDelay });

    if (nrpn == 3615)
        return algorithm == lezlieRoom;

    if (nrpn == 3627)
        return isIn (algorithm, { delayRoom, chorusRoom, flangeDelayRoom });

    return false;
}

juce::String digitalEffectValueTextFor (int algorithm, const juce::String& label, double value, int nrpn)
{
    const auto a = clampAlgorithm (algorithm);
    // Column 0 is passed so that SEND and OUT labels get their config scales instead of the
    // percent scale. As an example, 10MS at 50 becomes 2047.5, rounded to 2048, and 2048 / 410
    // shows 4.
    const auto raw = std::clamp (digitalEffectValueToRaw (0, label, value, isPanLabel (label)), 0, 4095);
    return valueText (textRuleFor (a, label, nrpn), a, label, value, raw);
}

juce::String digitalEffectRangeTextFor (int algorithm, const juce::String& label, int nrpn)
{
    const auto a = clampAlgorithm (algorithm);
    return rangeText (textRuleFor (a, label, nrpn), a, label);
}

//==============================================================================
juce::String expandEffectAbbreviation (const juce::String& word)
{
    struct LongName
    {
        const char* word;
        const char* name;
    };

    // Each name has to differ from its word, if only in case, because effectParameterLongName
    // takes an unchanged result to mean an unknown word. The comparison is exact, so callers pass
    // the word in capitals and without spaces.
    static constexpr LongName longNames[] {
        { "SEND", "Send" }, { "OUT", "Output" }, { "OUTL", "Output Left" }, { "OUTR", "Output Right" },
        { "RMOUT", "Room Output" }, { "HLOUT", "Hall Output" }, { "PLOUT", "Plate Output" },
        { "DLOUT", "Delay Output" }, { "CHOUT", "Chorus Output" }, { "FLOUT", "Flanger Output" },
        { "MIX", "Mix" }, { "MIX1", "Mix 1" }, { "MIX2", "Mix 2" }, { "BLEND", "Blend" }, { "PAN", "Pan" },
        { "DECAY", "Decay" }, { "BOOST", "Boost" }, { "BASSF", "Bass Frequency" }, { "BFREQ", "Bass Frequency" },
        { "LPF", "Low Pass Filter" }, { "RLPF", "Room Low Pass Filter" }, { "CLPF", "Chorus Low Pass Filter" },
        { "HPF", "High Pass Filter" }, { "LSHELF", "Low Shelf" }, { "DENS", "Density" }, { "DIFF", "Diffusion" },
        { "PDTIME", "Pre-delay" }, { "PRE-DELAY", "Pre-delay" }, { "PREDELAY", "Pre-delay" }, { "PDLY", "Pre-delay" },
        { "PDTIM", "Pre-delay Time" }, { "PDMIX", "Pre-delay Mix" }, { "PDLYL", "Left Pre-delay" },
        { "PDLYR", "Right Pre-delay" }, { "LDAMP", "Low Damp" }, { "LOWDAMP", "Low Damp" }, { "HDAMP", "Hi Damp" },
        { "HIDAMP", "Hi Damp" }, { "SWIRL", "Swirl" }, { "DEPTH", "Depth" }, { "GATE", "Gate" }, { "HOLD", "Hold" },
        { "RELEAS", "Release" }, { "RELEASE", "Release" }, { "SPREAD", "Spread" }, { "SHAPE", "Shape" },
        { "ELEVEL", "Early Reflection Level" }, { "TIME", "Time" }, { "DIR", "Direction" },
        { "100MS", "100 Milliseconds" }, { "10MS", "10 Milliseconds" }, { "1MS", "1 Millisecond" },
        { "FDBK", "Feedback" }, { "LOCUT", "Low Cut" }, { "HICUT", "High Cut" }, { "RATE", "Rate" },
        { "TREMR", "Tremolo Rate" }, { "TREMD", "Tremolo Depth" }, { "PANR", "Pan Rate" }, { "PAND", "Pan Depth" },
        { "LEVEL", "Level" }, { "WIDTH", "Width" }, { "FBHPF", "Feedback High Pass Filter" },
        { "FBLPF", "Feedback Low Pass Filter" }, { "THRU0", "Through Zero" }, { "TRIG", "Trigger" },
        { "ATTACK", "Attack" }, { "WAVE", "Wave" }, { "SEMI", "Semitone" }, { "FINE", "Fine Tune" },
        { "MOTOR", "Motor" }, { "SPEED", "Speed" }, { "HIROT", "High Rotor" },
    };

    for (const auto& entry : longNames)
        if (word == entry.word)
            return entry.name;

    return word;
}

// Peels prefixes off the front of the label and looks up what remains with
// expandEffectAbbreviation. LPDTIM splits into Left and PDTIM, MFDBK into Master and FDBK. The
// label is trimmed and upper-cased first because the prefix and ending tests are case-sensitive.
juce::String effectParameterLongName (const juce::String& label)
{
    auto s = label.trim().toUpperCase();

    if (isEmptyEffectLabel (s))
        return {};

    juce::String prefix;

    if (s.startsWith ("L-") || s.startsWith ("R-"))
    {
        prefix = s.startsWith ("L-") ? "Left " : "Right ";
        s = s.substring (2);
    }

    // This is settled before a digit is cut off, since 100MS without its first digit would read
    // Part 1 followed by 00MS.
    const auto knownWord = expandEffectAbbreviation (s.removeCharacters (" ")) != s.removeCharacters (" ");

    // A leading digit numbers the part ("2SEMI" is part 2's semitone), unless the whole label
    // is a word of its own ("100MS").
    if (juce::CharacterFunctions::isDigit (s[0]) && ! knownWord)
    {
        prefix << "Part " << juce::String::charToString (s[0]) << " ";
        s = s.substring (1);
    }
    else
    {
        // A side letter counts only in front of a whole ending: "LRATE" is the left rate, but
        // "RATE" itself has no side.
        bool sideTaken = false;

        for (const auto* ending : { "RATE", "DEPTH", "FDBK", "PDTIM", "PDLY" })
        {
            // Without the length test RATE would match itself, as it starts with R, and read Right
            // ATE. A label such as L-RATE, whose side was removed above, arrives here as the bare
            // ending and so gets no second side.
            if (s.endsWith (ending) && s.length() > juce::String (ending).length()
                && (s.startsWithChar ('L') || s.startsWithChar ('R')))
            {
                prefix << (s.startsWithChar ('L') ? "Left " : "Right ");
                s = s.substring (1);
                sideTaken = true;
                break;
            }
        }

        if (! sideTaken)
        {
            if (isOneOf (s, { "CLPF", "CFBHPF", "CFBLPF" }))
            {
                prefix << "Chorus ";
                s = s.substring (1);
            }
            else if (s == "MFDBK")
            {
                prefix << "Master ";
                s = "FDBK";
            }
        }
    }

    // Inner spaces are removed for the lookup, so a label that is not in the table also comes back
    // without them.
    return prefix + expandEffectAbbreviation (s.removeCharacters (" "));
}

juce::String effectScreenTitle (const juce::String& word)
{
    const auto w = word.trim().toUpperCase();
    // The 5 is the length of PARAM, so whatever follows is kept: PARAM12 becomes PG12, and PARAM
    // alone becomes PG.
    return w.startsWith ("PARAM") ? "PG" + w.substring (5) : w;
}
