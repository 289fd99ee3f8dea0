// The save record as the .NET runtime's own BinaryFormatter writes and reads it: the other
// side of our interop tests and the yardstick of our save benchmarks.
//   mono SavePeer.exe cases             the names of the records `write` knows, one a line
//   mono SavePeer.exe write CASE OUT    serialize that record into OUT, print its values
//   mono SavePeer.exe read IN           deserialize IN, print its values
//   mono SavePeer.exe rewrite IN OUT    deserialize IN and serialize it into OUT with every
//                                       string its own object, as a game holds names it
//                                       built at run time (no string written once, referred to after)
//   mono SavePeer.exe bench FILE N      microseconds of a Serialize and a Deserialize over N
//                                       calls each (the fastest of five batches' means)
// Values are printed as one JSON object keyed by member name, in declaration order.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// The game's record: these 52 fields, in this order, with these types, are the file format.
[Serializable]
public class SaveData {
    public string season;
    public int date;
    public string day;
    public int timeMinut;
    public int timeHour;
    public string weather;
    public float dayNight;
    public int money;
    public string toolEquip;
    public int equipSum;
    public int waterStock;
    public int houseLevel;
    public int totalFarm;
    public bool chickenChop;
    public bool barn;
    public bool tutorial;
    public int totalCow;
    public int totalChicken;
    public int totalCowFood;
    public int totalChickenFood;
    public bool[] cowPlaceFood;
    public bool[] chickenPlaceFood;
    public int bagLevel;
    public string[] bagItemSlot;
    public string[] bagToolSlot;
    public int[] bagToolStock;
    public string[] toolBoxSlot;
    public int[] stockToolBoxSlot;
    public string[] shelfSlot;
    public int[] shelfSlotStock;
    public string[] shippingBoxSlot;
    public int[] shippingBoxSlotStock;
    public int cropSum;
    public int produceSum;
    public int mineSum;
    public int fishingSum;
    public int otherSum;
    public string[] plantNameA;
    public string[] plantNameB;
    public string[] plantNameC;
    public string[] plantNameD;
    public string[] plantNameE;
    public string[] dirtStatA;
    public string[] dirtStatB;
    public string[] dirtStatC;
    public string[] dirtStatD;
    public string[] dirtStatE;
    public int[] dayGrowA;
    public int[] dayGrowB;
    public int[] dayGrowC;
    public int[] dayGrowD;
    public int[] dayGrowE;
}

// Our files name their own library; any library's "SaveData" is this class.
sealed class AnyLibraryBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        return typeName == "SaveData" ? typeof(SaveData) : Type.GetType(typeName + ", " + assemblyName);
    }
}

static class Cases {
    const string Empty = "Kosong";

    static string[] Fill(int count, string value) { return Enumerable.Repeat(value, count).ToArray(); }
    static int[] Counting(int count, int first) { return Enumerable.Range(first, count).ToArray(); }

    // A mid-game record: a few crops, tools and animals, most slots still empty.
    public static SaveData Typical() {
        var s = new SaveData {
            season = "Summer", date = 17, day = "Wed", timeMinut = 40, timeHour = 9, weather = "Sunny",
            dayNight = 123.456f, money = 15230, toolEquip = "Watering Can", equipSum = 0, waterStock = 17,
            houseLevel = 0, totalFarm = 2, chickenChop = false, barn = false, tutorial = false,
            totalCow = 1, totalChicken = 2, totalCowFood = 12, totalChickenFood = 7,
            cowPlaceFood = new[] { true, false, false }, chickenPlaceFood = new[] { true, true, false },
            bagLevel = 1,
            bagItemSlot = new[] { "Turnip", "Egg", "Milk", "Kosong", "Kosong", "Kosong" },
            bagToolSlot = new[] { "Hoe", "Watering Can", "Sickle", "Hammer", "Turnip Seeds", "Kosong" },
            bagToolStock = new[] { 0, 0, 0, 0, 14, 0 },
            toolBoxSlot = Fill(15, Empty), stockToolBoxSlot = new int[15],
            shelfSlot = Fill(15, Empty), shelfSlotStock = new int[15],
            shippingBoxSlot = Fill(15, Empty), shippingBoxSlotStock = new int[15],
            cropSum = 360, produceSum = 210, mineSum = 0, fishingSum = 180, otherSum = 45,
            plantNameA = new[] { "Tomato", "Tomato", "Corn", "Kosong", "Kosong", "Kosong", "Melon", "Kosong", "Kosong" },
            plantNameB = new[] { "Kosong", "Chili", "Chili", "Kosong", "Kosong", "Kosong", "Kosong", "Kosong", "Blueberry" },
            plantNameC = Fill(9, Empty), plantNameD = Fill(9, Empty), plantNameE = Fill(9, Empty),
            dirtStatA = new[] { "Wet", "Wet", "Dry", "Flat", "Flat", "Dry", "Wet", "Flat", "Flat" },
            dirtStatB = new[] { "Flat", "Dry", "Wet", "Flat", "Flat", "Flat", "Flat", "Flat", "Wet" },
            dirtStatC = Fill(9, "Flat"), dirtStatD = Fill(9, "Flat"), dirtStatE = Fill(9, "Flat"),
            dayGrowA = new[] { 3, 3, 5, 0, 0, 0, 8, 0, 0 }, dayGrowB = new[] { 0, 1, 1, 0, 0, 0, 0, 0, 2 },
            dayGrowC = new int[9], dayGrowD = new int[9], dayGrowE = new int[9],
        };
        s.toolBoxSlot[0] = "Axe";
        s.toolBoxSlot[1] = "Fishing Rod";
        s.toolBoxSlot[2] = "Potato Seeds";
        s.stockToolBoxSlot[2] = 5;
        s.shelfSlot[3] = "Copper Ore";
        s.shelfSlotStock[3] = 4;
        s.shippingBoxSlot[0] = "Bass";
        s.shippingBoxSlotStock[0] = 1;
        return s;
    }

    static SaveData NullStrings() {
        var s = Typical();
        s.season = null;
        s.day = null;
        s.weather = null;
        s.toolEquip = null;
        s.bagItemSlot[1] = null;
        s.toolBoxSlot[14] = null;
        s.plantNameC = new string[9];
        return s;
    }

    // One string object everywhere: the formatter writes it once and refers back to it.
    static SaveData RepeatedStrings() {
        var s = Typical();
        string empty = new string("Kosong".ToCharArray());
        s.season = s.day = s.weather = s.toolEquip = empty;
        foreach (var names in new[] { s.bagItemSlot, s.bagToolSlot, s.toolBoxSlot, s.shelfSlot, s.shippingBoxSlot,
                                      s.plantNameA, s.plantNameB, s.plantNameC, s.plantNameD, s.plantNameE,
                                      s.dirtStatA, s.dirtStatB, s.dirtStatC, s.dirtStatD, s.dirtStatE })
            for (int i = 0; i < names.Length; ++i) names[i] = empty;
        return s;
    }

    // Runs of one, two, many and more than 255 nulls, which the format writes three ways.
    static SaveData NullRuns() {
        var s = Typical();
        s.toolBoxSlot = new string[15];
        s.toolBoxSlot[1] = "Axe";
        s.toolBoxSlot[4] = "Hoe";
        s.shelfSlot = new string[15];
        s.shelfSlot[14] = "Stone";
        s.shippingBoxSlot = new string[15];
        s.bagItemSlot = new string[300];
        s.bagItemSlot[299] = "Diamond";
        return s;
    }

    // Lengths that need one, two and three bytes of length prefix, and none at all.
    static SaveData StringLengths() {
        var s = Typical();
        s.season = "";
        s.day = new string('d', 128);
        s.weather = new string('w', 16384);
        s.toolEquip = string.Concat(Enumerable.Repeat("Watering Can ", 2000));
        s.bagItemSlot[0] = "";
        s.bagItemSlot[1] = new string('x', 127);
        s.bagItemSlot[2] = new string('y', 16383);
        s.plantNameE[8] = new string('z', 300000);
        return s;
    }

    static SaveData NonAscii() {
        var s = Typical();
        s.season = "Café";
        s.day = "日本";
        s.weather = "Sunny \U0001F33B";
        s.toolEquip = "Ärger ñ ß ø";
        s.bagItemSlot[0] = "\U0001F955 Carrot";
        s.bagItemSlot[1] = new string('é', 200);
        s.shelfSlot[0] = "野菜\u00A0\u200B";
        s.plantNameA[0] = "tab\tquote\"slash\\";
        return s;
    }

    static SaveData IntLimits() {
        var s = Typical();
        s.date = int.MinValue;
        s.money = int.MaxValue;
        s.equipSum = int.MinValue;
        s.waterStock = -1;
        s.otherSum = int.MaxValue;
        s.bagToolStock = new[] { int.MinValue, int.MaxValue, -1, 0, 1, 65536 };
        s.dayGrowE = new[] { int.MaxValue, int.MinValue, 0, 0, 0, 0, 0, 0, -7 };
        s.dayNight = float.MaxValue;
        s.houseLevel = int.MaxValue;
        s.chickenChop = s.barn = s.tutorial = true;
        return s;
    }

    static SaveData Bag(int slots) {
        var s = Typical();
        s.bagLevel = slots / 3 - 1;
        s.bagItemSlot = Enumerable.Range(0, slots).Select(i => i % 2 == 0 ? "Egg" : "Kosong").ToArray();
        s.dayNight = 0.1f;
        return s;
    }

    public static readonly Dictionary<string, Func<SaveData>> All = new Dictionary<string, Func<SaveData>> {
        { "typical", Typical },
        { "null-strings", NullStrings },
        { "repeated-strings", RepeatedStrings },
        { "null-runs", NullRuns },
        { "string-lengths", StringLengths },
        { "non-ascii", NonAscii },
        { "int-limits", IntLimits },
        { "bag-3", () => Bag(3) },
        { "bag-6", () => Bag(6) },
        { "bag-9", () => Bag(9) },
    };
}

// A small JSON writer: ASCII output (everything else escaped), floats that read back exactly.
static class Json {
    static void String(StringBuilder o, string s) {
        if (s == null) {
            o.Append("null");
            return;
        }
        o.Append('"');
        foreach (char c in s) {
            if (c == '"' || c == '\\') o.Append('\\').Append(c);
            else if (c < 0x20 || c > 0x7e) o.Append("\\u").Append(((int)c).ToString("x4"));
            else o.Append(c);
        }
        o.Append('"');
    }

    static void Value(StringBuilder o, object v) {
        var array = v as Array;
        if (v == null) o.Append("null");
        else if (v is string) String(o, (string)v);
        else if (v is int) o.Append(((int)v).ToString(CultureInfo.InvariantCulture));
        else if (v is bool) o.Append((bool)v ? "true" : "false");
        else if (v is float) o.Append(((float)v).ToString("G9", CultureInfo.InvariantCulture));
        else if (array != null) {
            o.Append('[');
            for (int i = 0; i < array.Length; ++i) {
                if (i > 0) o.Append(',');
                Value(o, array.GetValue(i));
            }
            o.Append(']');
        } else throw new ArgumentException("no JSON form for " + v.GetType());
    }

    public static string Of(SaveData record) {
        var o = new StringBuilder("{");
        var fields = typeof(SaveData).GetFields().OrderBy(f => f.MetadataToken).ToArray();
        for (int i = 0; i < fields.Length; ++i) {
            if (i > 0) o.Append(',');
            String(o, fields[i].Name);
            o.Append(':');
            Value(o, fields[i].GetValue(record));
        }
        return o.Append('}').ToString();
    }
}

static class Program {
    static BinaryFormatter Formatter() { return new BinaryFormatter { Binder = new AnyLibraryBinder() }; }

    static SaveData Read(byte[] bytes) {
        using (var stream = new MemoryStream(bytes)) {
            object root = Formatter().Deserialize(stream);
            var record = root as SaveData;
            if (record == null) throw new InvalidDataException("the root is a " + root.GetType() + ", not SaveData");
            return record;
        }
    }

    static byte[] Write(SaveData record) {
        using (var stream = new MemoryStream()) {
            Formatter().Serialize(stream, record);
            return stream.ToArray();
        }
    }

    // Every string of the record as a new object of its own.
    static void Unshare(SaveData record) {
        foreach (FieldInfo field in typeof(SaveData).GetFields()) {
            object value = field.GetValue(record);
            var text = value as string;
            var texts = value as string[];
            if (text != null) field.SetValue(record, new string(text.ToCharArray()));
            if (texts == null) continue;
            for (int i = 0; i < texts.Length; ++i)
                if (texts[i] != null) texts[i] = new string(texts[i].ToCharArray());
        }
    }

    static int Rewrite(string input, string output) {
        SaveData record = Read(File.ReadAllBytes(input));
        Unshare(record);
        File.WriteAllBytes(output, Write(record));
        return 0;
    }

    static int Write(string name, string path) {
        Func<SaveData> make;
        if (!Cases.All.TryGetValue(name, out make)) return Fail("no case named " + name);
        SaveData record = make();
        File.WriteAllBytes(path, Write(record));
        Console.WriteLine(Json.Of(record));
        return 0;
    }

    // Mean microseconds per call, after a warm-up that lets the JIT settle.
    // The fastest of five batches' means after a warm-up, as the report takes our own,
    // so that a collection or a busy moment of the machine does not decide.
    static double FastestMicroseconds(int n, Action call) {
        const int batches = 5;
        for (int i = 0; i < Math.Min(n, 100); ++i) call();
        int perBatch = Math.Max(1, n / batches);
        var means = new double[batches];
        for (int b = 0; b < batches; ++b) {
            var clock = Stopwatch.StartNew();
            for (int i = 0; i < perBatch; ++i) call();
            means[b] = clock.Elapsed.TotalMilliseconds * 1000.0 / perBatch;
        }
        return means.Min();
    }

    static int Bench(string path, int n) {
        byte[] bytes = File.ReadAllBytes(path);
        SaveData record = Read(bytes);
        double serialize = FastestMicroseconds(n, () => Write(record));
        double deserialize = FastestMicroseconds(n, () => Read(bytes));
        var invariant = CultureInfo.InvariantCulture;
        Console.WriteLine("{\"bytes\":" + bytes.Length.ToString(invariant) + ",\"serializeMicros\":" +
                          serialize.ToString("R", invariant) + ",\"deserializeMicros\":" +
                          deserialize.ToString("R", invariant) + "}");
        return 0;
    }

    static int Fail(string message) {
        Console.Error.WriteLine("SavePeer: " + message);
        return 1;
    }

    static int Main(string[] args) {
        try {
            string mode = args.Length > 0 ? args[0] : "";
            if (mode == "cases" && args.Length == 1) {
                foreach (string name in Cases.All.Keys) Console.WriteLine(name);
                return 0;
            }
            if (mode == "write" && args.Length == 3) return Write(args[1], args[2]);
            if (mode == "read" && args.Length == 2) {
                Console.WriteLine(Json.Of(Read(File.ReadAllBytes(args[1]))));
                return 0;
            }
            if (mode == "rewrite" && args.Length == 3) return Rewrite(args[1], args[2]);
            if (mode == "bench" && args.Length == 3) return Bench(args[1], int.Parse(args[2], CultureInfo.InvariantCulture));
            return Fail("usage: cases | write CASE OUT.sav | read IN.sav | rewrite IN.sav OUT.sav | bench FILE N");
        } catch (Exception e) {
            return Fail(e.GetType().Name + ": " + e.Message);
        }
    }
}
