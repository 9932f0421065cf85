# The report of scripts/measure, from the result files of `bench`.

def fixed($digits): pow(10; $digits) as $scale | . * $scale | round / $scale;
def ms: "\(fixed(if . < 10 then 2 else 0 end)) ms";
def fps: 1000 / .mean_ms;
def row($what; $goal; $measured; $isMet): "| \($what) | \($goal) | \($measured) | \(if $isMet then "yes" else "**no**" end) |";
def heading: "", "| what | goal | measured | met |", "|---|---|---|---|";

def undrawn: "\(.mean_ms | ms) on average, \(.p99_ms | ms) at the 99th percentile";
def drawn: "\(fps | round) frames a second, worst frame \(.worst_ms | ms), \(.draw_calls) draw calls";
def isSmooth: fps >= 30 and .draw_calls <= 150;

# The first hour fills the pools and caches. After it, flat means less than 2% more memory over all the hours that
# follow, and a folder that differs by no more than the few batches that wait in it.
def longPlay: "\(.peak_mb | round) MB at most; \(.memory_mb_1 | fixed(1)) MB after the first hour, \(.memory_mb_8 | fixed(1))"
  + " after the eighth, of which the heap in use \(.heap_mb_1 | fixed(1)) and \(.heap_mb_8 | fixed(1));"
  + " folder \(.folder_kb_1 | round) kB, then \(.folder_kb_8 | round)";
def isFlat: .peak_mb < 150 and .memory_mb_8 < .memory_mb_1 * 1.02 and .folder_kb_8 < .folder_kb_1 + 50 and .errors == 0;

.[0].context as $context
| [.[].benchmarks[]] as $runs
| def each($name): [$runs[] | select(.name | . == $name or startswith($name + "/"))];
  def of($name): each($name)[0] // error("No result for \($name)");
  def drawnRow($what; $name): of("FullParkDrawn/" + $name)
    | row("full park, \($what), \(.visitors) visitors"; "30 frames a second, 150 draw calls"; drawn; isSmooth);

"\($processor), \($cores | split(",") | length) cores, load \($context.load_avg[0] | fixed(1)) at the start, `\($bin)`",
heading,
(of("FullParkFrame/600")
  | row("full park, frame without drawing"; "under 1 ms on average, 3 ms at the 99th percentile"; undrawn;
        .mean_ms < 1 and .p99_ms < 3)),
(of("FullParkUpgradeHeld")
  | row("the same with an upgrade button held";
        "99th percentile under 5 ms; no disk sync or network wait on the main thread";
        "\(.p99_ms | ms); \(.main_syncs) syncs and \(.main_network_calls) network calls"
          + " (other threads: \(.other_syncs) and \(.other_network_calls))";
        .p99_ms < 5 and .main_syncs + .main_network_calls == 0 and .other_syncs * .other_network_calls > 0)),
(each("FullParkDrawn")
  | row("full park at 540x960, software renderer, 8 cores"; "30 frames a second or more; at most 150 draw calls";
        "\(map(fps) | min | round) frames a second in the slowest view below; \(map(.draw_calls) | max) draw calls at most";
        map(isSmooth) | all)),
(of("LaunchToPark") | (.real_time - .fixed_waits_s) as $work
  | row("launch to park, returning player"; "at most 1 s more than the fixed waits of \(.fixed_waits_s | fixed(2)) s";
        "\(.real_time | fixed(2)) s, which is \($work | fixed(2)) s more"; $work <= 1)),
([of("LongPlay/Standalone"), of("LongPlay/WithBackend")]
  | row("memory without drawing"; "under 150 MB, and flat over 8 game hours, as is the data folder";
        "standalone: \(.[0] | longPlay). With the back end: \(.[1] | longPlay)"; map(isFlat) | all)),
(of("Minimised")
  | row("processor use while minimised"; "under 1% of a core"; "\(.core_percent | fixed(2))%"; .core_percent < 1)),

heading,
drawnRow("near"; "Near/0"),
drawnRow("near"; "Near/600"),
drawnRow("zoomed right out"; "ZoomedOut/0"),
drawnRow("zoomed right out"; "ZoomedOut/600"),
drawnRow("dragging"; "Dragging/0"),
drawnRow("zooming"; "Zooming/0"),
# Linear growth costs each visitor from 300 to 600 what each from 150 to 300 cost; a quarter more allows for noise.
(each("FullParkFrame") | map(.mean_ms) | (((.[2] - .[1]) / 300) / ((.[1] - .[0]) / 150)) as $rise
  | row("frame with 150, 300 and 600 visitors"; "grows no faster than they do";
        "\(map(fixed(3) | tostring) | join(", ")) ms: a visitor past 300 costs \($rise | fixed(2)) times one before";
        $rise < 1.25)),
(of("FrameOf600WalkingAgents") | row("600 walking agents, not drawn"; "under 0.5 ms"; .cpu_time | ms; .cpu_time < 0.5)),
(of("DrawWalkingFigures/600")
  | row("600 figures drawn, all on the screen"; "30 frames a second"; .real_time | ms; .fps >= 30)),
(of("SendAnalyticsEvent") | row("sending an analytics event"; "under 0.5 ms"; .cpu_time | ms; .cpu_time < 0.5)),
(each("HoldUpgradeWithBatchesWaiting") | map(.worst_ms)
  | row("upgrade held, 1,000 batches waiting"; "no frame over 16.7 ms";
        "worst frame \(.[0] | ms) with the back end down, \(.[1] | ms) failing, \(.[2] | ms) up"; max < 16.7)),
(of("Console50000/ScrollingFrameDrawn")
  | row("console scrolling 50,000 entries"; "within 16.7 ms";
        "\(of("Console50000/ScrollingFrame").cpu_time | ms); drawn, \(.real_time | ms)"; .real_time < 16.7))
