#include "widgets/ShownScaleComponentImage.h"

#include "widgets/CoveringImageCache.h"

#include <cmath>

namespace
{
class ShownScaleComponentImage final : public juce::CachedComponentImage
{
public:
    explicit ShownScaleComponentImage (juce::Component& c) : owner (c) {}

    void paint (juce::Graphics& g) override
    {
        const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
        const auto bounds = owner.getLocalBounds();

        if (bounds.isEmpty() || ! (scale > 0.0f) || ! std::isfinite (scale))
            return;

        const auto width = juce::jmax (1, static_cast<int> (std::ceil (static_cast<float> (bounds.getWidth()) * scale)));
        const auto height = juce::jmax (1, static_cast<int> (std::ceil (static_cast<float> (bounds.getHeight()) * scale)));

        if (! valid || scale != pictureScale || picture.getWidth() != width || picture.getHeight() != height)
        {
            picture = juce::Image (owner.isOpaque() ? juce::Image::RGB : juce::Image::ARGB, width, height, true,
                                   juce::SoftwareImageType());
            {
                juce::Graphics pictureContext (picture);

                if (scale != 1.0f)
                    pictureContext.addTransform (juce::AffineTransform::scale (scale));

                owner.paintEntireComponent (pictureContext, true);
            }

            pictureScale = scale;
            valid = true;
        }

        // The picture holds the component's own pixels; its opacity is applied here, as a
        // component painted without a picture has it applied.
        const juce::Graphics::ScopedSaveState state (g);
        g.setOpacity (owner.getAlpha());
        drawDevicePixelImage (g, picture, scale, {});
    }

    bool invalidateAll() override { valid = false; return true; }
    bool invalidate (const juce::Rectangle<int>&) override { valid = false; return true; }
    void releaseResources() override { picture = {}; valid = false; }

private:
    juce::Component& owner;
    juce::Image picture;
    float pictureScale = 1.0f;
    bool valid = false;
};
} // namespace

void bufferAtShownScale (juce::Component& component)
{
    if (dynamic_cast<ShownScaleComponentImage*> (component.getCachedComponentImage()) == nullptr)
        component.setCachedComponentImage (new ShownScaleComponentImage (component));
}
